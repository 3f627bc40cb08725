#include "schedulesheets.h"

#include "pagewriter.h"

namespace Tolvane5 {

namespace {

// The medical (page 14) and the suit schedule (page 17) hold their lines alike: line n's text and
// amount follow line n - 1's.
constexpr int kAnswersPerLine = Page14::Line2Text - Page14::Line1Text;
static_assert(Page14::Line1Amount == Page14::Line1Text + 1 && kAnswersPerLine == 2);
static_assert(
    Page14::Line1Text + kScheduleLinesPerSheet * kAnswersPerLine - 1 == Page14::Line37Amount);
static_assert(Page17::Line1Text == Page14::Line1Text && Page17::Line37Amount == Page14::Line37Amount
    && Page17::SheetNumber == Page14::SheetNumber && Page17::SheetCount == Page14::SheetCount);

} // namespace

void WriteScheduleSheet(CalcContext &context, Schedule schedule, int page, int copy, int sheetCount)
{
    const PageWriter sheet(context.store, page, copy);
    sheet.clear(Page14::Line1Text, Page14::Line37Amount);
    sheet.writeCaption(context.G);
    sheet.writeNumber(Page14::SheetNumber, copy + 1);
    sheet.writeNumber(Page14::SheetCount, sheetCount);

    const int first = kScheduleLinesPerSheet * copy;
    int line = 0; // number of the next line in the sequence of all lines
    int slot = 0;
    for (const CalcContext::ScheduleEntry &entry : context.ScheduleEntries(schedule)) {
        const int lines = int(entry.lines.size());
        if (line + lines < first) {
            line += lines;
            continue;
        }
        for (int j = 0; j < lines; ++j, ++line) {
            if (line < first)
                continue;
            if (slot == kScheduleLinesPerSheet)
                return;
            sheet.write(Page14::Line1Text + kAnswersPerLine * slot, entry.lines.at(j));
            if (j == 0)
                sheet.write(Page14::Line1Amount + kAnswersPerLine * slot, entry.amount);
            ++slot;
        }
    }
}

} // namespace Tolvane5
