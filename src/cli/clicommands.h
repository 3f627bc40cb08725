#pragma once

#include <QStringList>

namespace Tolvane5 {

// The commands of tolvane5-cli. Each returns the exit status: 0 when the command ran, 1 when a
// file could not be read or written (a client file that is incomplete or held more than a court
// paper prints counts as not read), 2 for a usage error; review returns 3 when it finds something
// that must be fixed.
int RunCliCommand(const QStringList &arguments);

QString CliUsage();

} // namespace Tolvane5
