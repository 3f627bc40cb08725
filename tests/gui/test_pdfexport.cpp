// Save as PDF while LibreOffice works: Esc in the progress window and Exit of the main window
// really stop the conversion (LibreOffice ended, no PDF file written, and the user told so),
// and a second export asked for meanwhile is refused. LibreOffice is a fake on the PATH that
// never answers, so the conversion is still running whenever the test acts.

#include "documents/pdfconversion.h"
#include "guitestsupport.h"
#include "pdf/converterpool.h"
#include "shell/commandbars.h"
#include "shell/filecommands.h"
#include "shell/pdfexport.h"

#include <QtTest>

#include <QAbstractButton>
#include <QDialog>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// The processes whose command line holds `text`.
int ProcessesWith(const QString &text)
{
    int found = 0;
    const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile cmdline(u"/proc/%1/cmdline"_s.arg(entry));
        if (entry.front().isDigit() && cmdline.open(QIODevice::ReadOnly)
            && QString::fromLocal8Bit(cmdline.readAll()).contains(text))
            ++found;
    }
    return found;
}

} // namespace

class TestPdfExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stoppedWhileConverting_data();
    void stoppedWhileConverting();

private:
    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
    QByteArray m_path = qgetenv("PATH");
};

void TestPdfExport::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    // The converters' profiles go under the settings folder in the installation's home.
    qputenv("HOME", QFile::encodeName(m_installation->path(u"home"_s)));
    const QString bin = m_installation->path(u"fakebin"_s);
    QVERIFY(QDir().mkpath(bin));
    QFile fake(bin + u"/soffice"_s);
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\nwhile :; do sleep 1; done\n");
    fake.close();
    QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("PATH", QFile::encodeName(bin) + ':' + m_path);
}

void TestPdfExport::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    ConverterPool::instance().stop();
    qputenv("PATH", m_path);
    m_dialogs.reset();
    m_installation.reset();
}

void TestPdfExport::stoppedWhileConverting_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::newRow("Esc in the progress window") << false;
    QTest::newRow("Exit of the main window") << true;
}

void TestPdfExport::stoppedWhileConverting()
{
    QFETCH(bool, byExit);
    m_installation->folders.templates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
    m_installation->folders.pageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    const QString example = CopyOfExampleCase(*m_installation, u"wrongful-death"_s);
    m_window->fileCommands().OpenFromCommandLine(example);
    const QString pdf = m_installation->path(u"papers.pdf"_s);
    m_dialogs->filesToSave.enqueue(pdf);
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_01"_s}, u"btnSavePdf"_s));

    // What the user does once the progress window shows and LibreOffice has been started.
    QString secondExport;
    bool windowClosed = false;
    bool acted = false;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        auto *progress = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (acted || !progress || progress->objectName() != u"frmPdfProgress"_s
            || ProcessesWith(m_installation->path(u"fakebin"_s)) == 0)
            return;
        acted = true;
        secondExport = ConvertToPdfShowingProgress(m_window.get(), pdf, pdf);
        if (byExit)
            windowClosed = m_window->close();
        else
            QTest::keyClick(progress, Qt::Key_Escape);
    });
    user.start();
    m_window->commandBars().button(u"cbtnPreviewPrint"_s)->click();
    user.stop();

    QVERIFY(acted);
    QVERIFY2(
        secondExport.startsWith(u"Another PDF file is being written."_s), qPrintable(secondExport));
    QCOMPARE(m_dialogs->failures.size(), 1);
    QCOMPARE(m_dialogs->failures.constFirst(),
        u"The PDF file was not written. The conversion was cancelled."_s);
    QVERIFY(m_dialogs->questions.isEmpty());
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(!PdfExportRunning());
    QTRY_COMPARE(ProcessesWith(m_installation->path(u"fakebin"_s)), 0);
    // Exit during the export stops the export, not the program: the case stays open.
    QVERIFY(!windowClosed);
    QVERIFY(m_window->isVisible());
}

QTEST_MAIN(TestPdfExport)
#include "test_pdfexport.moc"
