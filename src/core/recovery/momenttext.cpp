/*
 * Names a moment relative to now in United States English: the day count between the two local
 * dates picks today, yesterday or the full date.
 */
#include "momenttext.h"

#include <QLocale>

namespace Tolvane5 {

QString MomentText(const QDateTime &moment, const QDateTime &now)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime local = moment.toLocalTime();
    const QString time = english.toString(local.time(), QStringLiteral("h:mm AP"));
    // Example: 11 PM yesterday against 1 AM today gives 1 however few hours apart; a moment after
    // now gives a negative count and the full date.
    const qint64 daysAgo = local.date().daysTo(now.toLocalTime().date());
    if (daysAgo == 0)
        return QStringLiteral("today at %1").arg(time);
    if (daysAgo == 1)
        return QStringLiteral("yesterday at %1").arg(time);
    return QStringLiteral("%1 at %2")
        .arg(english.toString(local.date(), QStringLiteral("MMMM d, yyyy")), time);
}

} // namespace Tolvane5
