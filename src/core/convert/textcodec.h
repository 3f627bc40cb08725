#pragma once

#include <QByteArray>
#include <QString>

namespace Tolvane5 {

// The 8-bit text of the files the program writes is Windows-1252, so they stay readable by the
// Windows program. A text that Windows-1252 cannot hold is written as UTF-8 behind a byte-order
// mark, and reading honours that mark: nothing typed is ever lost.

// Encodes as Windows-1252, or as UTF-8 with a byte-order mark when some character has no
// Windows-1252 code (a lone surrogate is then written as U+FFFD).
QByteArray EncodeFileText(const QString &text);

// Half of a character (a lone surrogate, which only a damaged text holds) cannot be written in
// any encoding: it becomes U+FFFD, the replacement character, so the place stays visible.
QString WithoutLoneSurrogates(const QString &text);

// Decodes UTF-8 when the bytes begin with its byte-order mark, else Windows-1252.
QString DecodeFileText(const QByteArray &bytes);

// Windows-1252 only: false when some character has no code there.
bool EncodeWindows1252(const QString &text, QByteArray &out);
QString DecodeWindows1252(const char *data, qsizetype size);

} // namespace Tolvane5
