/*
 * Reads a client file into the store; a file that cannot be opened is read as empty instead, and
 * whatever that read gives counts as whole.
 */
#include "casefile.h"

#include "clientfile/clientfile.h"

namespace Tolvane5 {

CaseFileRead ReadCaseFile(const QString &path, TAnswer &store)
{
    const ClientFileOpenResult result = OpenClientFile(path, store);
    if (!result.ioError.isEmpty()) {
        const bool read = ReadClientFile(QString(), store);
        return {read, read};
    }
    return {result.read, result.whole()};
}

} // namespace Tolvane5
