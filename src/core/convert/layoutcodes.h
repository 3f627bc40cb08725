#pragma once

#include <QString>

namespace Tolvane5 {

// Layout codes: the RTF control words the program itself puts into an answer beside text it
// copies there, such as the paragraph breaks between a person's name, address and city on the
// kin worksheet printout. A layout code is the layout mark followed by the control word and a
// blank. The mark is a control character that no text typed or read from a file keeps (entry and
// reading drop it), so the merge turns marked codes into RTF and prints every other backslash
// and brace, a typed "\par " too, as text.

inline constexpr char16_t kLayoutMark = 0x10;

// The paragraph break "\par " as a layout code.
QString LayoutParagraphBreak();

// The length of the layout code that begins at `position` of `text`, 0 when none does: the mark
// followed by one of the program's control words and its blank.
qsizetype LayoutCodeLength(QStringView text, qsizetype position);

// The text without layout marks, so that what the user typed, or a file held, can never pass for
// the program's layout.
QString WithoutLayoutMarks(const QString &text);

} // namespace Tolvane5
