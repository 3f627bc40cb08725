#include "dialogfont.h"

#include <QStringList>

QFont DialogFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    return font;
}
