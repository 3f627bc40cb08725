#pragma once

#include <QByteArray>
#include <QString>

namespace Tolvane5 {

// RTF text helpers of the document engine.

// An answer as it goes into a page: every brace and backslash is escaped, so what the user
// typed ("\b ", "\par ", "{") prints as typed and can neither format the page nor break the
// document. Only the layout codes the program itself put into the answer become control words.
// The one-line form of a line break, " | ", prints as a line break ("\line "), so two clients or
// the lines of a memo stand on lines of their own. A tab becomes "\tab "; other control
// characters are dropped.
QString EscapeAnswerText(const QString &answer);

// The document as the file holds it: ASCII only, each character outside ASCII written as an RTF
// Unicode escape ("\uN?"), every line (the last one too) ended by CR LF.
QByteArray RtfFileBytes(const QString &document);

// Removes, from the end, line feeds, carriage returns and spaces, and at most one closing brace
// (the trimming stops right after it).
void TrimClosingBrace(QString &text);

// How many groups are open at `position` of an RTF text, the document's own group counted.
int GroupDepthAt(QStringView text, qsizetype position);

// The escaped body marker that separates a template's header from its body.
inline constexpr QStringView kBodyMarker = u"\\'b7";

// Empty when a page template can be joined into a document, else what is wrong with it: it must
// be one RTF group from its start to its end (a file cut short leaves groups open), with the
// body marker outside any group of its own.
QString TemplateFault(QStringView text);

} // namespace Tolvane5
