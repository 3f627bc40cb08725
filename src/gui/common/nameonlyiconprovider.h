#pragma once

#include <QAbstractFileIconProvider>

namespace Tolvane5 {

// Icons and type names of the file dialogs by what the file system says of an entry, never by
// its content: the desktop's own provider reads a file to find its type, and reading a special
// file (/proc/kmsg, a pipe without a writer) would freeze the dialog and the program with it.
class NameOnlyIconProvider : public QAbstractFileIconProvider
{
public:
    // The one provider every dialog shares; it holds no state.
    static NameOnlyIconProvider &instance();

    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};

} // namespace Tolvane5
