#pragma once

#include <QByteArray>
#include <QString>

// RTF text helpers of the document engine.

// An answer as it goes into a page: braces and backslashes that the user typed are escaped so
// they print and cannot break the document, while the control words that the system itself
// writes into answers ("\par ", "\b ", "\b0 ", "\cf1 ", "\cf0 ") keep their meaning. The
// one-line form of a line break, " | ", prints as a line break ("\line "), so two clients or the
// lines of a memo stand on lines of their own. A tab becomes "\tab "; other control characters
// are dropped.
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
