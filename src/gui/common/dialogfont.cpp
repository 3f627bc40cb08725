/*
 * Builds the dialogs' pixel-sized font and gives it to each child widget carrying a fontPixelSize
 * property.
 */
#include "dialogfont.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace Tolvane5 {

QFont DialogFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

void ApplyDialogFonts(QWidget &form)
{
    for (QWidget *control : form.findChildren<QWidget *>()) {
        const QVariant pixels = control->property("fontPixelSize");
        if (!pixels.isValid())
            continue;
        QFont font = DialogFont(pixels.toInt());
        // Bold is copied from the control's current font before setFont replaces it, since
        // DialogFont starts from a default font.
        font.setBold(control->font().bold());
        control->setFont(font);
    }
}

} // namespace Tolvane5
