#pragma once

#include <QDateTime>
#include <QString>

namespace Tolvane5 {

// What tells one version of a file from the next without reading it. A save in place changes
// its size or its time; a save that puts a new file in its place (as every save of this program
// does) gives it a new time of making as well, where the file system records one.
struct FileIdentity
{
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QDateTime born;

    static FileIdentity Of(const QString &path);
    bool operator==(const FileIdentity &other) const = default;
};

} // namespace Tolvane5
