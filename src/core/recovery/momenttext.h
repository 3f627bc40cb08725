#pragma once

#include <QDateTime>
#include <QString>

namespace Tolvane5 {

// A moment as the program's messages name it, in United States English whatever the machine's
// language: "today at 10:42 AM", "yesterday at 6:05 PM", or "May 12, 2025 at 9:15 AM". `now`
// decides what today is; both are taken in local time.
QString MomentText(const QDateTime &moment, const QDateTime &now = QDateTime::currentDateTime());

} // namespace Tolvane5
