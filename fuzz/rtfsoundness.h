#pragma once

#include <QByteArray>
#include <QString>

// What every RTF document the program saves must be, whatever the answers held: one group that
// opens at the start and closes at the very end, balanced on the way (escaped \{ \} and \\ are
// text, not groups), and nothing but printable ASCII with CR LF line ends. Empty when sound,
// else the first fault found.
QString RtfSoundnessFault(const QByteArray &bytes);

// The variable markers ("/" + kind + one to three digits + "/") that a text holds.
QStringList MarkersIn(const QString &text);
