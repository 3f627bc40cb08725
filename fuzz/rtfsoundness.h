#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace Tolvane5 {

// What every RTF document the program saves must be, whatever the answers held: one group that
// opens at the start and closes at the very end, balanced on the way (escaped \{ \} and \\ are
// text, not groups), and nothing but printable ASCII with CR LF line ends. Empty when sound,
// else the first fault found.
QString RtfSoundnessFault(const QByteArray &bytes);

// The variable markers ("/" + kind + one to three digits + "/") that a text holds.
QStringList MarkersIn(const QString &text);

// How often each control word stands in an RTF text: "\par" and "\fs24 " count as "par" and
// "fs24", a control symbol such as "\'b7" or "\~" by its character ("'", "~"), and a backslash
// before a line break as "par", which it means. The escapes of text, "\\", "\{" and "\}",
// are no control words.
QHash<QString, int> ControlWordCounts(QStringView rtf);

} // namespace Tolvane5
