/*
 * Scales a loaded page panel by a magnification factor: first the panel's own font, then the
 * position and size of every child widget, recursively. Children that inherit their font follow
 * the panel's scaled font, so only those with a font of their own are rescaled.
 */
#include "pagemagnification.h"

#include "pagecontrols.h"

#include <QWidget>

#include <cmath>

namespace Tolvane5 {

namespace {

// Rounds to nearest: 15 at 1.25 gives 18.75, so 19.
int scaled(int value, double factor)
{
    return int(std::lround(value * factor));
}

void scaleFont(QWidget *widget, double factor)
{
    QFont font = widget->font();
    // A font sized in pixels is scaled in pixels, at least 1; otherwise its point size is scaled.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    widget->setFont(font);
}

void scaleChildren(QWidget *parent, double factor)
{
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child)
            continue;
        const QRect g = child->geometry();
        child->setGeometry(scaled(g.x(), factor), scaled(g.y(), factor), scaled(g.width(), factor),
            scaled(g.height(), factor));
        // A font given by the screen file replaces the inherited one, so it is scaled itself.
        if (child->testAttribute(Qt::WA_SetFont))
            scaleFont(child, factor);
        if (HasPageChildren(child))
            scaleChildren(child, factor);
    }
}

} // namespace

void ScalePageControls(QWidget *panel, double magnification)
{
    // A factor of 1 changes nothing, and a factor of zero or less would give zero or negative
    // sizes.
    if (magnification == 1 || magnification <= 0)
        return;
    scaleFont(panel, magnification);
    scaleChildren(panel, magnification);
}

} // namespace Tolvane5
