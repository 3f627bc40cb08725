// What a screen reader is told: every control a person can use on every installed page screen,
// in the worksheet windows, the dialogs and the main window has an accessible name in words,
// and the fields with a help callout carry its text as their description.

#include "guitestsupport.h"

#include "answers/pagecatalogue.h"
#include "common/errordialog.h"
#include "messages/reporterror.h"
#include "pages/multipledialog.h"
#include "pages/pagescreen.h"
#include "shell/aboutdialog.h"
#include "shell/hourlyratedialog.h"
#include "shell/selectedformsdialog.h"
#include "shell/windowscaledialog.h"
#include "worksheets/worksheetwindow.h"
#include "worksheets/worksheetwindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget);
}

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

// The controls under `top` that a person can reach (shown, or shown with their window) whose
// accessible name has no word in it: none, or a bare "?" or "...". Those under `leaveOut` are
// checked elsewhere.
QStringList unnamedControls(QWidget *top, const QString &where, const QWidget *leaveOut = nullptr)
{
    static const QRegularExpression word(u"\\w{2,}"_s);
    QStringList unnamed;
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        if (!isControl(widget) || !widget->isVisibleTo(top))
            continue;
        if (leaveOut && (widget == leaveOut || leaveOut->isAncestorOf(widget)))
            continue;
        // The line edit inside a combo box or spin box is named by its owner, and the headers
        // of a table are part of the table a screen reader is told of.
        if (isControl(widget->parentWidget())
            && (qobject_cast<QLineEdit *>(widget) || qobject_cast<QHeaderView *>(widget)))
            continue;
        const QString name = accessibleText(widget, QAccessible::Name);
        if (!word.match(name).hasMatch())
            unnamed.append(u"%1: %2 %3 \"%4\""_s.arg(where,
                QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                name));
    }
    return unnamed;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyPageScreenNamesItsControls();
    void helpCalloutsDescribeTheirFields();
    void worksheetWindowsNameTheirControls();
    void dialogsNameTheirControls();
    void mainWindowNamesItsControls();

private:
    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestAccessibility::init()
{
    m_installation = std::make_unique<TestInstallation>(TestInstallation::InstalledPageScreens());
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestAccessibility::cleanup()
{
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestAccessibility::everyPageScreenNamesItsControls()
{
    QStringList unnamed;
    for (int page = 0; page < PageCount; ++page) {
        if (PageAt(page).opener == PageOpener::None)
            continue;
        m_window->pages().DisplayAPage(PageTag(page, 0));
        unnamed += unnamedControls(m_window->pages().panel(), u"page %1"_s.arg(page));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestAccessibility::helpCalloutsDescribeTheirFields()
{
    // General information: the county has a callout that says what to type.
    m_window->pages().DisplayAPage(0);
    QLineEdit *county = nullptr;
    for (QLineEdit *edit : m_window->pages().panel()->findChildren<QLineEdit *>()) {
        if (accessibleText(edit, QAccessible::Name).startsWith(u"County of the probate court"_s))
            county = edit;
    }
    QVERIFY(county);
    QVERIFY(accessibleText(county, QAccessible::Description).startsWith(u"The county only"_s));
    // A help button says what it helps with, never only "?".
    int helpButtons = 0;
    for (QAbstractButton *button : m_window->pages().panel()->findChildren<QAbstractButton *>()) {
        if (button->text() != u"?"_s)
            continue;
        ++helpButtons;
        QVERIFY2(accessibleText(button, QAccessible::Name).startsWith(u"Help on "_s),
            qPrintable(button->objectName()));
    }
    QVERIFY(helpButtons > 0);
}

void TestAccessibility::worksheetWindowsNameTheirControls()
{
    QStringList unnamed;
    for (const WorksheetKind kind :
        {WorksheetKind::Kin, WorksheetKind::Accounting, WorksheetKind::Time}) {
        const std::unique_ptr<TfrmWorksheet> window
            = CreateWorksheetWindow(kind, *m_window, m_window.get());
        window->show();
        unnamed += unnamedControls(window.get(), window->windowTitle());
        window->ensureClosed();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestAccessibility::dialogsNameTheirControls()
{
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<TfrmErrorDlg>(ComposeErrorReport(21202)));
    dialogs.push_back(std::make_unique<TfrmAboutDlg>());
    dialogs.push_back(std::make_unique<TfrmWindowScale>(1.0));
    dialogs.push_back(std::make_unique<TfrmHourlyRate>(150.0));
    dialogs.push_back(std::make_unique<TfrmSelectedForms>());
    dialogs.push_back(std::make_unique<TfrmMultiple>(27, m_window->store()));
    QStringList unnamed;
    for (const auto &dialog : dialogs)
        unnamed += unnamedControls(dialog.get(), dialog->objectName());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestAccessibility::mainWindowNamesItsControls()
{
    // The page's own fields are checked above; here the tree, the tool bar and the frame.
    const QStringList unnamed
        = unnamedControls(m_window.get(), u"main window"_s, m_window->pages().panel());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
