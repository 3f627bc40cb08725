/*
 * Both functions read PNGs from the ":/icons/" resources: the icon offers six sizes for Qt to
 * choose among, while the picture scales the 256-pixel one.
 */
#include "programicon.h"

namespace Tolvane5 {

QIcon ProgramIcon()
{
    QIcon builtIn;
    for (int size : {16, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/tolvane5-%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("tolvane5"), builtIn);
}

QPixmap ProgramPicture(int size)
{
    return QPixmap(QStringLiteral(":/icons/tolvane5-256.png"))
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace Tolvane5
