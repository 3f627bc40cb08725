#include "schedulesheets.h"

#include "pagewriter.h"

void WriteScheduleSheet(CalcContext &context, Schedule schedule, int page, int copy, int sheetCount)
{
    const PageWriter sheet(context.store, page, copy);
    sheet.clear(6, 6 + 2 * kScheduleLinesPerSheet - 1);
    sheet.writeCaption(context.G);
    sheet.writeNumber(4, copy + 1);
    sheet.writeNumber(5, sheetCount);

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
            sheet.write(6 + 2 * slot, entry.lines.at(j));
            if (j == 0)
                sheet.write(7 + 2 * slot, entry.amount);
            ++slot;
        }
    }
}
