// The court paper beside the page: renewed in the background after every recalculation, the
// newest request replacing one still waiting, the scroll position kept, and in words what it
// cannot show. The converter is the test's own, so nothing here waits for LibreOffice; one test
// converts with LibreOffice when asked to (the libreoffice label).

#include "guitestsupport.h"

#include "answers/answernames.h"
#include "pages/pagebinding.h"
#include "preview/paperview.h"
#include "preview/previewdock.h"
#include "shell/commandactions.h"
#include "shell/filecommands.h"

#include <QAction>
#include <QLineEdit>
#include <QMutex>
#include <QPdfDocument>
#include <QPdfView>
#include <QScrollBar>
#include <QSemaphore>
#include <QtTest>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

// A PDF of `pages` letter pages with `title` in its information, written by hand: the smallest
// file QPdfDocument reads.
QByteArray TinyPdf(const QByteArray &title, int pages)
{
    QByteArrayList objects = {"<< /Type /Catalog /Pages 2 0 R >>", {}};
    QByteArray kids;
    for (int page = 0; page < pages; ++page) {
        kids += QByteArray::number(page + 4) + " 0 R ";
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>";
    objects.insert(2, "<< /Title (" + title + ") >>");
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
        + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// Converts on the renderer's thread as LibreOffice would: each paper becomes a PDF titled
// "paper N", N counting the conversions. It can be held at its start until the test lets it go,
// and told to fail.
struct FakeConverter
{
    QMutex mutex;
    QStringList papers; // the RTF of each conversion, in order
    QString failure;
    bool holding = false;
    QSemaphore started;
    QSemaphore released;
    int cancelled = 0; // conversions that saw their cancel flag set

    void hold(bool held)
    {
        QMutexLocker lock(&mutex);
        holding = held;
    }

    int count()
    {
        QMutexLocker lock(&mutex);
        return int(papers.size());
    }

    PdfConverter converter()
    {
        return [this](const QString &rtfPath, const QString &pdfPath, const PdfOptions &options) {
            QFile rtf(rtfPath);
            rtf.open(QIODevice::ReadOnly);
            QMutexLocker lock(&mutex);
            papers.append(QString::fromLatin1(rtf.readAll()));
            const int number = int(papers.size());
            const bool hold = holding;
            const QString fails = failure;
            lock.unlock();
            if (hold) {
                started.release();
                released.acquire();
            }
            lock.relock();
            if (options.cancelled && options.cancelled->load()) {
                ++cancelled;
                return u"cancelled"_s;
            }
            if (!fails.isEmpty())
                return fails;
            QFile pdf(pdfPath);
            pdf.open(QIODevice::WriteOnly);
            pdf.write(TinyPdf("paper " + QByteArray::number(number), 3));
            return QString();
        };
    }
};

QString TitleOf(const QPdfDocument *document)
{
    return document ? document->metaData(QPdfDocument::MetaDataField::Title).toString() : QString();
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aRecalculationRefreshesThePaper();
    void aNewerRequestReplacesTheWaitingOne();
    void theFieldWithTheFocusIsMarkedOnThePaper();
    void saysInWordsWhatItCannotShow();
    void closedItConvertsNothingAndStaysClosed();
    void withLibreOffice();

private:
    TfrmMain &window() { return *m_window; }
    PreviewDock &dock() { return window().previewDock(); }
    void openPreview();
    QLineEdit *editOf(int index);
    void typeAndLeave(int index, const QString &text);

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
    std::unique_ptr<FakeConverter> m_converter;
};

void TestPreview::init()
{
    m_installation = std::make_unique<TestInstallation>(TestInstallation::InstalledPageScreens());
    m_installation->folders.templates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
    m_installation->folders.pageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");
    m_dialogs = std::make_unique<FakeDialogs>();
    m_converter = std::make_unique<FakeConverter>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    dock().setConverter(m_converter->converter(), true);
    const QString example = CopyOfExampleCase(*m_installation, u"wrongful-death"_s);
    QFile(example).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    window().fileCommands().OpenFromCommandLine(example);
    QCOMPARE(window().currentFileName(), example);
}

void TestPreview::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_converter->released.release(100); // nothing stays held when the window goes
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
    m_converter.reset();
}

void TestPreview::openPreview()
{
    QVERIFY(dock().isHidden());
    QSignalSpy shown(&dock(), &PreviewDock::paperShown);
    window().commands().action(Command::CourtPaperPreview)->trigger();
    QVERIFY(dock().isVisible());
    QVERIFY(window().commands().action(Command::CourtPaperPreview)->isChecked());
    QVERIFY(shown.wait(10'000));
}

QLineEdit *TestPreview::editOf(int index)
{
    for (auto *edit : window().pages().panel()->findChildren<QLineEdit *>()) {
        if (BoundAnswerIndex(edit) == index)
            return edit;
    }
    return nullptr;
}

void TestPreview::typeAndLeave(int index, const QString &text)
{
    QLineEdit *edit = editOf(index);
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void TestPreview::aRecalculationRefreshesThePaper()
{
    openPreview();
    QCOMPARE(TitleOf(dock().shownDocument()), u"paper 1"_s);
    QVERIFY(m_converter->papers.constLast().contains(u"Harold J. Whitcombe"_s));
    QVERIFY(dock().status().startsWith(u"Up to date"_s));
    // Scrolled down and zoomed in, the lawyer reads on where the paper was.
    QScrollBar *scroll = dock().view()->verticalScrollBar();
    dock().view()->setZoomMode(QPdfView::ZoomMode::Custom);
    dock().view()->setZoomFactor(1.5);
    QVERIFY(scroll->maximum() > 200);
    scroll->setValue(scroll->maximum() / 2);
    const int where = scroll->value();

    QSignalSpy shown(&dock(), &PreviewDock::paperShown);
    typeAndLeave(Page00::CaptionName, u"Harold Q. Whitcombe"_s);
    QVERIFY(shown.wait(10'000));
    QCOMPARE(m_converter->count(), 2);
    QVERIFY(m_converter->papers.constLast().contains(u"Harold Q. Whitcombe"_s));
    QCOMPARE(TitleOf(dock().shownDocument()), u"paper 2"_s);
    QCOMPARE(scroll->value(), where);
    // No blank moment: the old picture stands until the new paper is drawn.
    QVERIFY(dock().view()->holdsOldPicture());
    QTRY_VERIFY(!dock().view()->holdsOldPicture());
    QCOMPARE(dock().view()->zoomFactor(), 1.5);

    // A recalculation that changes nothing on the paper converts nothing.
    window().commands().action(Command::Recalculate)->trigger();
    QVERIFY(!shown.wait(300));
    QCOMPARE(m_converter->count(), 2);

    // Another page starts at its top.
    window().pages().DisplayAPage(PageTag(1, 0));
    QVERIFY(shown.wait(10'000));
    QCOMPARE(TitleOf(dock().shownDocument()), u"paper 3"_s);
    QCOMPARE(scroll->value(), 0);
    QVERIFY(!dock().view()->holdsOldPicture());
}

void TestPreview::aNewerRequestReplacesTheWaitingOne()
{
    openPreview();
    m_converter->hold(true);
    typeAndLeave(Page00::CaptionName, u"First Name"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_converter->started.available(), 1, 10'000);
    // The window goes on while the conversion is held: two more edits, each replacing the last.
    typeAndLeave(Page00::CaptionName, u"Second Name"_s);
    typeAndLeave(Page00::CaptionName, u"Third Name"_s);
    QTest::qWait(50);
    QCOMPARE(m_converter->count(), 2);

    QSignalSpy shown(&dock(), &PreviewDock::paperShown);
    m_converter->hold(false);
    m_converter->released.release();
    QVERIFY(shown.wait(10'000));
    QCOMPARE(shown.size(), 1);
    // The held conversion was cancelled, the second edit never converted, the third shown.
    QCOMPARE(m_converter->cancelled, 1);
    QCOMPARE(m_converter->count(), 3);
    QVERIFY(m_converter->papers.constLast().contains(u"Third Name"_s));
    QCOMPARE(TitleOf(dock().shownDocument()), u"paper 3"_s);
    QVERIFY(dock().status().startsWith(u"Up to date"_s));
}

void TestPreview::theFieldWithTheFocusIsMarkedOnThePaper()
{
    openPreview();
    QSignalSpy shown(&dock(), &PreviewDock::paperShown);
    editOf(Page00::CaseNumber)->setFocus();
    QVERIFY(shown.wait(10'000));
    // Wherever the case number prints, and nothing else.
    const QString &paper = m_converter->papers.constLast();
    QVERIFY(paper.contains(u"{\\highlight3 2024 ES 00417}"_s));
    QCOMPARE(paper.count(u"\\highlight"_s), paper.count(u"{\\highlight3 2024 ES 00417}"_s));
    // The mark follows the focus; a click into the preview leaves it where it was.
    editOf(Page00::ProbateJudge)->setFocus();
    QVERIFY(shown.wait(10'000));
    QVERIFY(m_converter->papers.constLast().contains(u"{\\highlight3 Laurel M. Ostrander}"_s));
    const int converted = m_converter->count();
    dock().view()->setFocus();
    QTest::qWait(100);
    QCOMPARE(m_converter->count(), converted);
}

void TestPreview::saysInWordsWhatItCannotShow()
{
    openPreview();
    // A conversion that fails leaves the last paper on screen and says it is not up to date.
    m_converter->failure = u"LibreOffice could not convert the document."_s;
    typeAndLeave(Page00::CaptionName, u"Harold Q. Whitcombe"_s);
    QTRY_VERIFY(dock().status().startsWith(u"Not up to date: LibreOffice could not convert"_s));
    QCOMPARE(TitleOf(dock().shownDocument()), u"paper 1"_s);
    QCOMPARE(dock().message(), QString());

    // Without LibreOffice the dock says so, and converts nothing.
    dock().setConverter(m_converter->converter(), false);
    QTRY_VERIFY(dock().message().startsWith(u"LibreOffice Writer is not installed"_s));
    const int converted = m_converter->count();
    typeAndLeave(Page00::CaptionName, u"Harold J. Whitcombe"_s);
    QTest::qWait(100);
    QCOMPARE(m_converter->count(), converted);

    // Back with it, the paper comes back.
    m_converter->failure.clear();
    QSignalSpy shown(&dock(), &PreviewDock::paperShown);
    dock().setConverter(m_converter->converter(), true);
    QVERIFY(shown.wait(10'000));
    QCOMPARE(dock().message(), QString());
}

void TestPreview::closedItConvertsNothingAndStaysClosed()
{
    // Closed at the first start: opening it is the lawyer's choice.
    QVERIFY(!window().settings().previewPanelShown);
    typeAndLeave(Page00::CaptionName, u"Harold Q. Whitcombe"_s);
    QTest::qWait(100);
    QCOMPARE(m_converter->count(), 0);

    openPreview();
    QVERIFY(window().settings().previewPanelShown);
    QVERIFY(m_converter->papers.constLast().contains(u"Harold Q. Whitcombe"_s));
    dock().close();
    QVERIFY(!window().settings().previewPanelShown);
    QVERIFY(!window().commands().action(Command::CourtPaperPreview)->isChecked());
    typeAndLeave(Page00::CaptionName, u"Harold J. Whitcombe"_s);
    QTest::qWait(100);
    QCOMPARE(m_converter->count(), 1);
}

void TestPreview::withLibreOffice()
{
    if (qEnvironmentVariableIsEmpty("TOLVANE5_PREVIEW_LIBREOFFICE"))
        QSKIP("converts with LibreOffice only in the libreoffice run");
    dock().setConverter(ConvertRtfToPdf, true);
    window().pages().DisplayAPage(PageTag(1, 0));
    QSignalSpy shown(&dock(), &PreviewDock::paperShown);
    window().commands().action(Command::CourtPaperPreview)->trigger();
    QVERIFY(shown.wait(120'000));
    QPdfDocument *paper = dock().shownDocument();
    QVERIFY(paper);
    QVERIFY(paper->pageCount() >= 1);
    // The caption of form 14.0 as the example case fills it.
    QVERIFY(paper->getAllText(0).text().contains(u"Harold J. Whitcombe"_s, Qt::CaseInsensitive));
}

QTEST_MAIN(TestPreview)
#include "test_preview.moc"
