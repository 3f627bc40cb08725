#pragma once

#include "answers/layoutfacts.h"
#include "worksheets/worksheets.h"

#include <QString>

#include <algorithm>

namespace Tolvane5 {

// How long a text of a case may be and how many rows a worksheet may hold: no more than a court
// paper prints. Typing is refused beyond these limits, a client file's text is cut to them, and
// the answer store holds every text it is given to them, so a calculation that copies a name
// into many answers cannot make a case grow without end. Together with the dimensions of the
// store they bound the largest client file the program writes, which is the largest it reads.
//
// Where the numbers come from: a paper is letter size less its margins, so a printed line is at
// most 7 inches (504 points) wide and a sheet 10.25 inches (738 points) high. The papers print
// answers at 8 points and larger, and the narrowest letters of Arial (Liberation Sans), i, j and
// l, are 455/2048 em wide; a line of text takes 1.15 em of height.

// The most letters a line of `inches` holds at `points`.
constexpr int LettersPerLine(double inches, double points)
{
    return int(inches * 72 / (points * 455.0 / 2048));
}

// One printed line: a name, an address, an amount, a worksheet cell (283 letters).
inline constexpr int kLongestLineText = LettersPerLine(7.0, 8);
// A memo: a whole sheet of 8-point lines (80 lines, 22,640 letters).
inline constexpr int kLinesPerSheet = int(738 / (8 * 1.15));
inline constexpr int kLongestMemoText = kLinesPerSheet * kLongestLineText;
// The description of an expense or a service: a whole sheet of an expense schedule, all its lines
// of the wider description column (37 lines, 5.29 inches at 12 points: 5,254 letters).
inline constexpr int kLongestDescriptionText = kScheduleLinesPerSheet
    * LettersPerLine(
        std::max(kMedicalScheduleColumnInches, kSuitScheduleColumnInches), kSchedulePointSize);

// The longest text answer `index` of `page` may hold: a memo a sheet, every other answer one
// line. Calculations build no answer longer than a line from answers and cells that keep to
// their limits.
int LongestAnswerText(int page, int index);

// Whether answer `index` of `page` is a memo, several typed lines kept with " | " between them.
bool IsMemoAnswer(int page, int index);

// The longest text cell `column` of a worksheet may hold: a description as much as a schedule
// sheet prints, every other cell one line.
int LongestCellText(WorksheetKind kind, int column);

// The most rows a worksheet may hold: what 99 sheets of its printed list show, as every list of
// the program ends at 99 continuation sheets (2,079 kin; 4,851 accounting or time entries).
int MostWorksheetRows(WorksheetKind kind);

// The text cut to `longest` characters, never between the halves of a character. A text with
// line breaks is measured in the one-line form the client file keeps it in (OneLineText).
QString HeldText(const QString &text, int longest);

// A stored text never holds a line break; one that slipped in keeps its place in the client file
// as " | ", the one-line form, instead of shifting every later line of the file.
QString OneLineText(const QString &text);

// The largest client file the program can write: every copy of every page in use, every answer
// and cell at its longest, every worksheet at its most rows, every character taking three bytes
// (UTF-8). No file the program writes is larger, so the reader refuses only larger ones.
qint64 LargestClientFileSize();

// The sentence that tells the user why a text was not taken, for the field labelled `fieldName`:
// Name of the decedent: at most 283 characters fit on a court paper; the text has 300.
QString TooLongTextMessage(const QString &fieldName, int longest, qsizetype length);

} // namespace Tolvane5
