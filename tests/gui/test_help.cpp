// The Help menu: online help, manual, tutorial and the about box.

#include "guitestsupport.h"

#include "shell/aboutdialog.h"
#include "shell/mainmenus.h"
#include "window/mnemonics.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cstdlib>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Creates the parent folders first. It returns true only when the file opens and every byte is
// written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpMenu();
    void installedDocuments_data();
    void installedDocuments();
    void onlineHelp_data();
    void onlineHelp();
    void aboutBox();
    void installedTutorialHoldsTogether();
    void manualPicturesKeepTheirProportions();

private:
    TfrmMain &window() { return *m_window; }
    // The relative path is appended to the program folder without adding a separator.
    QString program(const QString &relative) const
    {
        return m_installation->folders.program + relative;
    }

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestHelp::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestHelp::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

// Lists the Help menu's entries in order with mnemonics removed, and checks that F1 opens the
// table of contents.
void TestHelp::helpMenu()
{
    QStringList entries;
    for (QAction *entry : window().menus().menu(u"mnuHelp"_s)->actions())
        entries.append(WithoutMnemonic(entry->text()));
    QCOMPARE(
        entries, (QStringList {u"Table of Contents"_s, u"Manual"_s, u"Tutorial"_s, u"About"_s}));
    QCOMPARE(
        window().menus().action(u"mnuTableOfContents"_s)->shortcut(), QKeySequence(Qt::Key_F1));
}

// installed false means no document is written. desktopOpens false makes the fake desktop fail to
// open the file. warning is the single message expected, or empty when no warning is expected.
void TestHelp::installedDocuments_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("document"); // in the program folder
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("warning");
    const QString manual = u"tolvane5.pdf"_s;
    const QString tutorial = u"Help/tutorial/tutorial_toc.htm"_s;
    QTest::newRow("manual") << u"mnuManual"_s << manual << true << true << QString();
    QTest::newRow("manual missing")
        << u"mnuManual"_s << manual << false << true << u"The specified file was not found."_s;
    QTest::newRow("manual without a PDF reader")
        << u"mnuManual"_s << manual << true << false
        << u"There is no application associated with the given filename extension."_s;
    QTest::newRow("tutorial") << u"mnuTutorial"_s << tutorial << true << true << QString();
    QTest::newRow("tutorial missing")
        << u"mnuTutorial"_s << tutorial << false << true << u"The specified file was not found."_s;
}

void TestHelp::installedDocuments()
{
    QFETCH(QString, entry);
    QFETCH(QString, document);
    QFETCH(bool, installed);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, warning);
    if (installed)
        QVERIFY(writeFile(program(document), "document"));
    m_dialogs->desktopOpens = desktopOpens;
    window().menus().action(entry)->trigger();
    // An installed document is handed to the desktop as the file URL of its absolute path, even
    // when the desktop then fails. A missing one is never handed over, and only the warning
    // appears.
    if (installed)
        QCOMPARE(m_dialogs->openedWithDesktop,
            QList<QUrl> {QUrl::fromLocalFile(QFileInfo(program(document)).absoluteFilePath())});
    else
        QVERIFY(m_dialogs->openedWithDesktop.isEmpty());
    QCOMPARE(m_dialogs->warnings, warning.isEmpty() ? QStringList() : QStringList {warning});
}

// An empty siteFile means no file is written; "\n" writes a file holding only a line break, which
// counts as having no site. The site URL has help/tolvane5/default.htm appended after surrounding
// whitespace is trimmed, and a trailing slash is not doubled. With no site the tutorial is opened
// if it is installed; otherwise an information beginning "No online help" is shown.
void TestHelp::onlineHelp_data()
{
    QTest::addColumn<QByteArray>("siteFile"); // empty: no file
    QTest::addColumn<bool>("tutorialInstalled");
    QTest::addColumn<QString>("opened"); // a path: in the program folder
    const QString tutorial = u"Help/tutorial/tutorial_toc.htm"_s;
    QTest::newRow("no site file") << QByteArray() << false << QString();
    QTest::newRow("empty site file") << QByteArray("\n") << false << QString();
    QTest::newRow("no site, the tutorial instead") << QByteArray() << true << tutorial;
    QTest::newRow("site") << QByteArray("https://www.example.org\n") << true
                          << u"https://www.example.org/help/tolvane5/default.htm"_s;
    QTest::newRow("site in a folder, with a slash")
        << QByteArray("  https://www.example.org/tolvane/  \r\n") << false
        << u"https://www.example.org/tolvane/help/tolvane5/default.htm"_s;
}

void TestHelp::onlineHelp()
{
    QFETCH(QByteArray, siteFile);
    QFETCH(bool, tutorialInstalled);
    QFETCH(QString, opened);
    if (!siteFile.isEmpty())
        QVERIFY(writeFile(program(u"update-site.txt"_s), siteFile));
    if (tutorialInstalled)
        QVERIFY(writeFile(program(u"Help/tutorial/tutorial_toc.htm"_s), "contents"));
    // A relative tutorial path in the data becomes the file URL of its absolute path, so it can be
    // compared with what the desktop was given.
    if (opened.startsWith(u"Help/"))
        opened = QUrl::fromLocalFile(QFileInfo(program(opened)).absoluteFilePath()).toString();
    window().menus().action(u"mnuTableOfContents"_s)->trigger();
    if (opened.isEmpty()) {
        QVERIFY(m_dialogs->openedWithDesktop.isEmpty());
        QCOMPARE(m_dialogs->informations.size(), 1);
        QVERIFY(m_dialogs->informations.constFirst().startsWith(u"No online help"_s));
    } else {
        QCOMPARE(m_dialogs->openedWithDesktop, QList<QUrl> {QUrl(opened)});
        QVERIFY(m_dialogs->informations.isEmpty());
    }
}

void TestHelp::aboutBox()
{
    QCOMPARE(AboutBoxCaption(), u" Tolvane5 Demo - Version 5.11"_s);
    bool shown = false;
    // The answer checks the caption, the 500 by 500 size, the heights of the parts and that the
    // credits end exactly at the bottom edge (y plus 25 equals 500). It then clicks OK and returns
    // the dialog's own result.
    m_dialogs->dialogAnswers.enqueue([&shown](QDialog &dialog) {
        auto &about = static_cast<TfrmAboutDlg &>(dialog);
        shown = about.windowTitle() == u" Tolvane5 Demo - Version 5.11"_s
            && about.size() == QSize(500, 500) && about.lblLocalTaxes()->height() == 113
            && about.Line1()->height() == 3 && about.Image1()->height() == 199
            && !about.Image1()->pixmap().isNull() && about.lblCredits()->height() == 25
            && about.lblCredits()->y() + 25 == 500 && !about.lblCredits()->text().isEmpty();
        about.btnOk()->click();
        return about.result();
    });
    window().menus().action(u"mnuAbout"_s)->trigger();
    QVERIFY(shown);
}

void TestHelp::installedTutorialHoldsTogether()
{
    // The tutorial as the build places it beside the program: every page, picture and style
    // sheet it refers to is there. (The manual, converted when the package is built, and the
    // web are not checked.)
    const QDir folder(QStringLiteral(TOLVANE5_BIN_DIR "/Help/tutorial"));
    QVERIFY2(folder.exists(u"tutorial_toc.htm"_s), qPrintable(folder.path()));
    // Captures an href or src value up to a quote or #, so href="page2.htm#top" yields page2.htm.
    const QRegularExpression reference(uR"((?:href|src)\s*=\s*"([^"#]*)[^"]*")"_s);
    const QStringList pages = folder.entryList({u"*.htm"_s}, QDir::Files);
    QVERIFY(pages.size() > 1);
    QStringList missing;
    for (const QString &page : pages) {
        QFile file(folder.filePath(page));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : reference.globalMatch(html)) {
            const QString target = match.captured(1);
            // Empty targets, targets containing a colon such as web links, and the manual are
            // skipped. Every other target must exist relative to the tutorial folder.
            if (target.isEmpty() || target.contains(u':') || target.endsWith(u"tolvane5.pdf"))
                continue;
            if (!QFileInfo::exists(folder.filePath(target)))
                missing.append(page + u" -> "_s + target);
        }
    }
    // All broken references are listed together as page -> target, not just the first one found.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
}

void TestHelp::manualPicturesKeepTheirProportions()
{
    // LibreOffice lays a picture of the manual out at the width and height the page gives it
    // (a width alone it ignores): a picture retaken at another size must not come out
    // squeezed, or missing.
    const QDir docs(QStringLiteral(TOLVANE5_TEST_DATA "/../../docs"));
    QFile manual(docs.filePath(u"manual.html"_s));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(manual.readAll());
    // Only img tags written with src, width and height in that order are matched.
    const QRegularExpression picture(uR"re(<img src="([^"]+)" width="(\d+)" height="(\d+)")re"_s);
    qsizetype pictures = 0;
    for (const QRegularExpressionMatch &match : picture.globalMatch(html)) {
        ++pictures;
        const QSize size = QImageReader(docs.filePath(match.captured(1))).size();
        QVERIFY2(size.isValid(), qPrintable(match.captured(1)));
        const int width = match.captured(2).toInt();
        const int height = match.captured(3).toInt();
        // Within the rounding of the height to a whole pixel.
        QVERIFY2(std::abs(width * size.height() - height * size.width()) <= size.width(),
            qPrintable(match.captured(1)));
    }
    QVERIFY(pictures > 0);
    // Counting every "<img" makes a picture tag written any other way fail, instead of being
    // skipped by the pattern.
    QCOMPARE(pictures, html.count(u"<img"_s));
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
