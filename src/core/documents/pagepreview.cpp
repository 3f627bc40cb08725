#include "pagepreview.h"

#include "answers/answerstore.h"
#include "answers/pagecatalogue.h"
#include "installedfile.h"
#include "printplan.h"
#include "rtfdocument.h"

#include <algorithm>

namespace Tolvane5 {

PagePaper PaperOfPageCopy(const TAnswer &store, int page, int copy)
{
    PagePaper paper = PagePaper::NoPaper;
    for (const PrintBox &box : PrintBoxes()) {
        for (const PrintStep &step : box.steps) {
            // The worksheet printouts fill pages that are never shown.
            const bool ofAPage = step.kind == PrintStep::Page || step.kind == PrintStep::AllCopies;
            if (!ofAPage || step.page != page)
                continue;
            if (step.kind == PrintStep::Page)
                paper = copy == 0 ? PagePaper::Prints : PagePaper::FirstCopyOnly;
            else
                // Copy 0 of a paper with no copies counted still prints when it starts the print.
                paper = copy < std::max(1, store.counter(PageAt(page).counter))
                    ? PagePaper::Prints
                    : PagePaper::CopyNotInUse;
            if (paper == PagePaper::Prints)
                return paper;
        }
    }
    return paper;
}

namespace {

const QString kColourTable = QStringLiteral("{\\colortbl");
const QString kMarkerPenYellow = QStringLiteral("\\red255\\green236\\blue64;");

// Where the colour table of an RTF text ends (its closing brace), and how many colours it holds
// (each entry ends in ";", the first, the automatic colour, being empty); none found: end -1.
struct ColourTable
{
    qsizetype end = -1;
    int colours = 0;
};

ColourTable colourTableOf(const QString &rtf)
{
    const qsizetype start = rtf.indexOf(kColourTable);
    const qsizetype end = start < 0 ? -1 : rtf.indexOf(u'}', start);
    if (end < 0)
        return {};
    return {end, int(QStringView(rtf).sliced(start, end - start).count(u';'))};
}

} // namespace

QString PagePaperRtf(const TAnswer &store, int page, int copy, const QString &templateFolder,
    const QString &pageDataFolder, int markedAnswer)
{
    const QString templateName = TemplateFileName(TemplateNumber(page, copy));
    RtfDocument document(store, templateFolder, pageDataFolder);
    // The highlight takes the colour behind the template's own; without a colour table the
    // paper is shown as it prints.
    const int highlight = markedAnswer < 0
        ? -1
        : colourTableOf(ReadInstalledText(templateFolder, templateName)).colours;
    if (highlight > 0)
        document.setAnswerMark(
            {markedAnswer, QStringLiteral("{\\highlight%1 ").arg(highlight), QStringLiteral("}")});
    document.StartDocument(templateName, page, copy);
    QString text = document.text();
    if (const qsizetype end = colourTableOf(text).end; highlight > 0 && end >= 0)
        text.insert(end, kMarkerPenYellow);
    return text;
}

} // namespace Tolvane5
