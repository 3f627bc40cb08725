#pragma once

#include <QString>

namespace Tolvane5 {

struct Folders;

// Makes a first start behave like an installed program: the client file folder, the RTF work
// folder and the settings folder exist, and the client file folder holds the default case file
// (a copy of the one installed beside the program). Empty on success, else what went wrong.
QString PrepareUserFolders(const Folders &folders);

// Copies the installed default case file into a client file folder that has none.
QString ProvideDefaultCaseFile(const Folders &folders, const QString &clientFileFolder);

// The default case file of a client file folder.
QString DefaultCaseFilePath(const QString &clientFileFolder);

} // namespace Tolvane5
