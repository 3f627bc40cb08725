#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace Tolvane5 {

// The papers a lawyer files in each kind of case: the choices the print selection offers in one
// click, and the lists the command line prints the example cases with.
struct PrintPreset
{
    const char16_t *name; // "Wrongful death"; the command line's "wrongful-death" is made from it
    QStringList boxes; // print selection names without "cbx" ("14_0", "KinWk"), in court order
};

std::span<const PrintPreset> PrintPresets();

// The preset of a name as the dialog shows it or as the command line writes it ("Minor's claim",
// "minors-claim"); nullptr when none.
const PrintPreset *FindPrintPreset(const QString &name);
// The command line's name of a preset: lower case, words joined by "-", no apostrophes.
QString PresetKey(const PrintPreset &preset);

} // namespace Tolvane5
