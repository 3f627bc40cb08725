// Benchmarks of the document engine: the merge of one dense page, and Preview/Print of every
// form of the stress case (and of cases of a quarter and a half of its size, to show the cost
// grows linearly with the pages). Form pages whose templates are not installed yet are printed
// from fixture templates of a form's size, so the document has all its pages.

#include "calc/calculate.h"
#include "corebenchmain.h"
#include "stresscase.h"

#include "answers/casedata.h"
#include "documents/installedfile.h"
#include "documents/mergepage.h"
#include "documents/printplan.h"
#include "documents/rtfdocument.h"
#include "messages/commandaborted.h"
#include "messages/reporterror.h"
#include "settings/folders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Tolvane5;

namespace {

const QString kHeader
    = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff4\\deflang1033\\uc1\r\n"
                     "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\froman\\fcharset2 "
                     "Symbol;}{\\f2\\fnil\\fcharset2 Wingdings;}{\\f3\\fmodern\\fcharset0 Courier "
                     "New;}{\\f4\\fswiss\\fcharset0 Arial;}}\r\n"
                     "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;}\r\n"
                     "\\paperw12240\\paperh15840\\margl1080\\margr1080\\margt720\\margb360\r\n"
                     "\\v\\'b7\\v0\r\n");

QString soundPageData(int page)
{
    QString text;
    for (int i = 0; i < AnswerCount(page); ++i)
        text += QStringLiteral("%1 1 0 0.0 1.0 0.0 0\r\n").arg(i);
    return text;
}

// The dense page: 405 markers, every kind, in table cells as the worksheet printouts have them;
// each answer index keeps one kind, and its answer suits that kind.
constexpr int kDensePage = 29;
const char16_t kKinds[] = u"*<$#+@%&^";

QString densePage()
{
    QString body = QStringLiteral("\\pard\\plain\\f4\\fs20 Dense page\\par\r\n");
    for (int k = 0; k < 405; ++k) {
        const int index = k % AnswerCount(kDensePage);
        if (k % 5 == 0)
            body += QStringLiteral("\\trowd\\trgaph60\\cellx2000\\cellx4000\\cellx6000\\cellx8000"
                                   "\\cellx10000\r\n");
        body += QStringLiteral("\\pard\\intbl\\plain\\f4\\fs18 /") + QChar(kKinds[index % 9])
            + QString::number(index) + QStringLiteral("/\\cell ");
        if (k % 5 == 4)
            body += QStringLiteral("\\row\r\n");
    }
    return kHeader + body + QStringLiteral("}\r\n");
}

void fillDenseAnswers(TAnswer &store)
{
    const AnswerList answers = store.Page(kDensePage, 0);
    for (int i = 0; i < answers.count(); ++i) {
        switch (kKinds[i % 9]) {
        case u'*':
        case u'<':
            answers.setText(i, QStringLiteral("Margaret A. Whitcombe {trustee} \\par Columbus"));
            break;
        case u'%':
            answers.setText(i, QStringLiteral("0.125"));
            break;
        case u'&':
            answers.setText(i, QStringLiteral("X"));
            break;
        case u'^':
            answers.setText(i, QStringLiteral("3/15/2018"));
            break;
        default:
            answers.setText(i, QStringLiteral("$12,345.67"));
        }
        answers.setOvRide(i, i % 7 == 0);
    }
}

void BM_MergeDensePage(benchmark::State &state)
{
    CaseData theCase;
    fillDenseAnswers(theCase.store());
    const QString templateText = densePage();
    PageMerger merger;
    qsizetype size = 0;
    for (auto _ : state) {
        const QString merged = merger.MergePage(templateText, theCase.store(), kDensePage, 0);
        size = merged.size();
        benchmark::DoNotOptimize(merged.constData());
    }
    state.counters["template_chars"] = double(templateText.size());
    state.counters["merged_chars"] = double(size);
}
BENCHMARK(BM_MergeDensePage)->Unit(benchmark::kMicrosecond);

// A form page of a usual size: every answer of its page printed in a line of text, every tenth
// as a check box.
QString fixtureFormTemplate(int number)
{
    const int page = number == 20 ? 4 : number == 21 ? 6 : number;
    QString body = QStringLiteral("\\pard\\plain\\f4\\fs28\\qc\\b FORM PAGE %1\\b0\\par\r\n"
                                  "\\pard\\plain\\f4\\fs20\\ql\r\n")
                       .arg(number);
    for (int i = 0; i < AnswerCount(page); ++i) {
        body += i % 10 == 9
            ? QStringLiteral("/&%1/ The undersigned consents to this item.\\par\r\n").arg(i)
            : QStringLiteral("Field %1 of the court's form, as the applicant "
                             "states it: /*%1/\\par\r\n")
                  .arg(i);
    }
    return kHeader + body + QStringLiteral("}\r\n");
}

// A template folder and a page data folder holding every page of the print plan: the installed
// file where there is one, a fixture otherwise.
struct PrintFolders
{
    QTemporaryDir dir;
    QString templates = dir.filePath(QStringLiteral("RTF"));
    QString pageData = dir.filePath(QStringLiteral("DAT"));
    int installedTemplates = 0;
    int fixtureTemplates = 0;

    PrintFolders()
    {
        QDir().mkpath(templates);
        QDir().mkpath(pageData);
        const Folders installed = Folders::ForRunningProgram();
        const QSet<int> printed = printedTemplates();
        for (int number = 0; number < PageCount; ++number) {
            const QString name = TemplateFileName(number);
            try {
                QFile::copy(
                    FindInstalledFile(installed.templates, name), QDir(templates).filePath(name));
                installedTemplates += printed.contains(number);
            } catch (const InstalledFileError &) {
                write(QDir(templates).filePath(name), fixtureFormTemplate(number));
                fixtureTemplates += printed.contains(number);
            }
            const QString data = PageDataFileName(number);
            try {
                QFile::copy(
                    FindInstalledFile(installed.pageData, data), QDir(pageData).filePath(data));
            } catch (const InstalledFileError &) {
                write(QDir(pageData).filePath(data), soundPageData(number));
            }
        }
    }

    // The templates that the print plan prints from.
    static QSet<int> printedTemplates()
    {
        QSet<int> numbers;
        for (const PrintBox &box : PrintBoxes()) {
            for (const PrintStep &step : box.steps) {
                switch (step.kind) {
                case PrintStep::Page:
                    numbers.insert(step.page);
                    break;
                case PrintStep::AllCopies:
                    numbers.insert(TemplateNumber(step.page, 0));
                    numbers.insert(TemplateNumber(step.page, 1));
                    break;
                case PrintStep::KinWk:
                    numbers.insert(28);
                    break;
                case PrintStep::AccountingWk:
                    numbers.insert(29);
                    break;
                case PrintStep::TimeWk:
                    numbers.insert(30);
                    break;
                }
            }
        }
        return numbers;
    }

    static void write(const QString &path, const QString &text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toLatin1());
    }
};

QList<const PrintBox *> everyBox()
{
    QList<const PrintBox *> boxes;
    for (const PrintBox &box : PrintBoxes())
        boxes.append(&box);
    return boxes;
}

// Preview/Print of every box of a case of `percent` of the stress case's size: the document
// built, and with `save` written to the work file as the word processor gets it.
void printEveryForm(benchmark::State &state, bool save)
{
    ScopedErrorPresenter quiet([](const ErrorReport &) {});
    CaseData theCase;
    const int percent = int(state.range(0));
    BuildScaledCase(theCase, 1700 * percent / 100, 1000 * percent / 100, 1000 * percent / 100);
    Calculate(theCase.store());
    static PrintFolders folders;
    const QString workFile = folders.dir.filePath(QStringLiteral("send_temp.rtf"));
    const QList<const PrintBox *> boxes = everyBox();
    const PrintoutHeading heading {QStringLiteral("stress.tl5"), QDate(2025, 4, 21)};
    // The last document, counted once the timing is over.
    QString printed;
    for (auto _ : state) {
        RtfDocument document(theCase.store(), folders.templates, folders.pageData);
        BuildPrintDocument(theCase.store(), document, boxes, heading);
        if (save && !document.SaveDocument(workFile).isEmpty())
            state.SkipWithError("the work file could not be written");
        printed = document.text();
    }
    const qsizetype pages = printed.count(QStringLiteral("\\page ")) + 1;
    const qsizetype chars = printed.size();
    state.counters["pages"] = double(pages);
    state.counters["document_chars"] = double(chars);
    state.counters["per_page"] = benchmark::Counter(double(pages) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["installed_templates"] = double(folders.installedTemplates);
    state.counters["fixture_templates"] = double(folders.fixtureTemplates);
}

void BM_BuildPrintDocument(benchmark::State &state)
{
    printEveryForm(state, false);
}
BENCHMARK(BM_BuildPrintDocument)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PrintEveryFormToRtf(benchmark::State &state)
{
    printEveryForm(state, true);
}
BENCHMARK(BM_PrintEveryFormToRtf)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
