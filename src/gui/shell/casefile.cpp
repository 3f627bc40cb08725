#include "casefile.h"

#include "clientfile/clientfile.h"

bool ReadCaseFile(const QString &path, TAnswer &store)
{
    const ClientFileOpenResult result = OpenClientFile(path, store);
    if (!result.ioError.isEmpty())
        return ReadClientFile(QString(), store);
    return result.read;
}
