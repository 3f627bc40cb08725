#pragma once

#include "convert/entryvalidation.h"

#include <QDate>
#include <QString>

#include <optional>

namespace Tolvane5 {

// What the Tag of a page control says about its answer, and the two forms of every answer: the
// display form a control shows and the stored form the answer store keeps. An edit's Tag is
// entry kind x 1000 + answer index; check boxes, radio buttons, memos and combo boxes carry the
// answer index itself.

enum class EntryKind {
    Unbound = 0, // 0, or 6 and above: the edit keeps what its screen file says
    Text = 1,
    Amount = 2,
    Percentage = 3,
    WholeAmount = 4,
    SmallNumber = 5,
};

// The control that gets the focus when a page is shown; on an edit also text answer 0.
inline constexpr int FocusTag = 1000;
// A label with this Tag shows the court caption of the page.
inline constexpr int CourtCaptionTag = -1;

EntryKind EditEntryKind(int tag);
inline int EditAnswerIndex(int tag)
{
    return tag % 1000;
}
// A check box binds answer Tag, or Tag - 1000 when the Tag is 1000 or more.
int CheckBoxAnswerIndex(int tag);

// The text an edit shows for its answer. Calculations may leave RTF bold switches in an answer;
// the field never shows them. Zero amounts and percentages show empty on blank-zero pages.
// Nothing for an unbound edit.
std::optional<QString> EditDisplayText(int tag, const QString &answer, bool blankZeroPage);

// The answer an edit's text is stored as: the text itself without layout marks (see
// layoutcodes.h), except that a percentage such as 25.00% is stored as the fraction 0.25.
// Nothing for an unbound edit.
std::optional<QString> EditStoredText(int tag, const QString &text);

// What an edit must hold to be left: a number of its kind, a date for an edit whose screen says
// it holds one, anything for plain text. Nothing when any text may be stored.
std::optional<EntryValueKind> EditValueKind(int tag, bool dateField);

// The code of the conversion message that tells of an entry of that kind that cannot be read:
// the message of the parser that would read it.
quint16 UnreadableEntryCode(EntryValueKind kind);

// The most decimals of a percent that a field keeps, shows and prints.
inline constexpr int kMostPercentDecimals = 4;

// The text a field is given when the user leaves it: 1234.5 in an amount becomes 1,234.50,
// 12.5 in a percentage 12.50%; plain text stays as typed.
QString ReformatOnExit(int tag, const QString &text);

// Check boxes and radio buttons keep "X" when ticked, the empty text when not; only "X" exactly
// counts as ticked.
QString TickStoredText(bool ticked);
bool IsTickedAnswer(const QString &answer);
// The caption of a check box bound by a Tag of 1000 or more: "EST" beside a ticked box (an
// estimated figure); nothing for the other check boxes, whose caption stays.
std::optional<QString> CheckBoxCaption(int tag, bool ticked);

// A memo shows its answer's lines; the store keeps them on one line with " | " between, without
// layout marks.
QString MemoDisplayText(const QString &answer);
QString MemoStoredText(const QString &plainText);

// A combo box keeps the position of its selected item; -1 when nothing is selected.
QString ComboStoredText(int selectedPosition);
int ComboSelectedPosition(const QString &answer);

// The heading of a court paper for the county in answer 0 of a form page.
QString CourtCaption(const QString &county);

// The text Insert Today puts into a field: the short date, month/day/year.
QString TodayText(const QDate &today);

} // namespace Tolvane5
