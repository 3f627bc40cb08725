/*
 * Builds the font and the bold buttons of the program's dialogs; DialogButton takes its font from
 * DialogFont at 16 pixels.
 */
#include "dialogfont.h"

#include <QPushButton>
#include <QStringList>

QFont DialogFont(int pixelSize)
{
    QFont font;
    // The families are tried in order.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

QPushButton *DialogButton(
    const QString &caption, const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont bold = DialogFont(16);
    bold.setBold(true);
    button->setFont(bold);
    button->setGeometry(geometry);
    return button;
}
