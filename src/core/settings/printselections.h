#pragma once

#include "folders.h"

#include <QString>
#include <QStringList>

namespace Tolvane5 {

// The print selection of each case, remembered in the settings folder (printselections.txt)
// rather than in the client file, whose layout stays as it is: the boxes ticked when the case
// was last printed or saved as PDF, by the case's file. The cases printed most recently are kept.

// The boxes ("14_0", "KinWk") last printed for the case file; none for a case never printed or
// an untitled one.
QStringList RememberedPrintSelection(const Folders &folders, const QString &caseFile);

// Remembers the boxes for the case file (nothing for an untitled case); empty on success, else
// what went wrong.
QString RememberPrintSelection(
    const Folders &folders, const QString &caseFile, const QStringList &boxes);

// How many cases are remembered, the most recent first.
inline constexpr int kRememberedPrintSelections = 100;

} // namespace Tolvane5
