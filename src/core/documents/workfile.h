#pragma once

#include <QString>

namespace Tolvane5 {

// The work file handed to the word processor: send_temp.rtf in the RTF work folder. The last
// one is left for the save to replace. When it cannot be replaced (a folder, a file marked
// read-only), or the word processor still has it open (its lock file is there), a numbered one
// is used: send_temp<n>.rtf, n from 0 to 998. The folder is created when it is missing.
QString ChooseWorkFile(const QString &rtfWorkFolder);

} // namespace Tolvane5
