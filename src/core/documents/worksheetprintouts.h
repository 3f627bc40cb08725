#pragma once

#include "answers/layoutfacts.h"

#include <QDate>
#include <QString>

namespace Tolvane5 {

class RtfDocument;
class TAnswer;

// The worksheets printed as lists: page 28 the kin, page 29 the accounting, page 30 the time and
// services. Each fills copy 0 of its page from the worksheet grid, page by page, and adds every
// page to the document. `clientFileName` is the case's file name without its folder (empty for
// an untitled case); `today` the date printed on every page.

struct PrintoutHeading
{
    QString clientFileName;
    QDate today;
};

void SendKinWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading);
void SendAccountingWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading);
void SendTimeWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading);

// The persons of a kin page and the lines of an accounting or time page come from the layout
// facts (kKinPrintoutPersonsPerPage, kLinePrintoutLinesPerPage). A kin page holds as many lines
// as its persons take with three lines each of name, address and city.
inline constexpr int kKinLinesPerPage = 3 * kKinPrintoutPersonsPerPage;

} // namespace Tolvane5
