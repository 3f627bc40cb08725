// The desktop program driven as a user would, for the kill test (test_killrecovery): the main
// window of the program, with the questions answered as the test says, run on the screen of the
// test (offscreen). Its lines on standard output tell what it did, up to the moment it is killed.
//
//   tolvane5-killdriver edit CASE SEED   opens CASE, then types a name into its first field again
//                                        and again, leaving the field or not, and saves now and
//                                        then; it prints "opened", "edit N" once "Edit N" is
//                                        typed, "copy N" once a recovery copy holds "Edit N",
//                                        "saving N" and "saved N" around a save.
//   tolvane5-killdriver recover OUT      starts as the program starts and recovers what it is
//                                        offered; prints "question" for each offer, "file" and
//                                        "modified", and writes the case it then holds to OUT.

#include "guitestsupport.h"

#include "clientfile/clientfile.h"
#include "files/savefile.h"
#include "pages/pagescreen.h"
#include "settings/folders.h"
#include "shell/applicationlook.h"
#include "shell/autosave.h"
#include "shell/filecommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

// Short waits, so that many kills find a copy to recover; the rules are those of the program.
const Autosave::Timing kDriverTiming {150ms, 600ms};

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The field of the name in the caption on the first page: text answer 0 (Tag 1000).
QLineEdit *nameField(TfrmMain &window)
{
    for (QLineEdit *field : window.pages().panel()->findChildren<QLineEdit *>()) {
        if (field->property("Tag").toInt() == 1000)
            return field;
    }
    return nullptr;
}

// The number of "Edit N" in the name field; -1 for any other text.
int typedEdit(TfrmMain &window)
{
    const QString text = nameField(window)->text();
    return text.startsWith(u"Edit "_s) ? text.mid(5).toInt() : -1;
}

class Typist : public QObject
{
public:
    Typist(TfrmMain &window, quint32 seed)
        : m_window(window)
        , m_random(seed)
    {
        connect(&window.autosave(), &Autosave::copyWritten, this,
            [this] { say(u"copy %1"_s.arg(typedEdit(m_window))); });
        next();
    }

private:
    void next()
    {
        QTimer::singleShot(std::chrono::milliseconds(m_random.bounded(20, 400)), this, [this] {
            step();
            next();
        });
    }

    void step()
    {
        ++m_edit;
        QLineEdit *field = nameField(m_window);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, u"Edit %1"_s.arg(m_edit));
        say(u"edit %1"_s.arg(m_edit));
        if (m_random.bounded(10) < 6)
            QTest::keyClick(field, Qt::Key_Tab);
        if (m_random.bounded(10) < 1) {
            say(u"saving %1"_s.arg(m_edit));
            if (m_window.fileCommands().Save())
                say(u"saved %1"_s.arg(m_edit));
        }
    }

    TfrmMain &m_window;
    QRandomGenerator m_random;
    int m_edit = 0;
};

int edit(TfrmMain &window, FakeDialogs &, const QString &caseFile, quint32 seed)
{
    window.autosave().setTiming(kDriverTiming);
    window.OpenClientFileAtStart(caseFile);
    if (window.currentFileName() != caseFile || !nameField(window)) {
        say(u"not opened"_s);
        return 1;
    }
    say(u"opened"_s);
    Typist typist(window, seed);
    return QApplication::exec();
}

int recover(TfrmMain &window, FakeDialogs &dialogs, const QString &out)
{
    for (int offer = 0; offer < 10; ++offer)
        dialogs.choices.enqueue(u"Recover"_s);
    window.StartWork(QString());
    for (const QString &question : std::as_const(dialogs.questions))
        say(u"question "_s + question.section(u'\n', 0, 0));
    for (const QString &failure : std::as_const(dialogs.failures))
        say(u"failure "_s + failure.section(u'\n', 0, 0));
    say(u"file "_s + window.currentFileName());
    say(u"modified %1"_s.arg(window.isModified() ? 1 : 0));
    const QString failure = SaveFileContents(out, WriteClientFile(window.store()));
    if (!failure.isEmpty()) {
        say(failure);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const bool editing = arguments.size() == 3 && arguments.at(0) == u"edit"_s;
    const bool recovering = arguments.size() == 2 && arguments.at(0) == u"recover"_s;
    if (!editing && !recovering) {
        std::fputs("usage: tolvane5-killdriver edit CASE SEED | recover OUT\n", stderr);
        return 2;
    }
    InstallApplicationLook(application);
    FakeDialogs dialogs;
    TfrmMain window(Folders::ForRunningProgram(), dialogs);
    window.show();
    // Leaving a field moves the focus, as in a window a person works in.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        say(u"the window did not become active"_s);
    return editing ? edit(window, dialogs, arguments.at(1), arguments.at(2).toUInt())
                   : recover(window, dialogs, arguments.at(1));
}
