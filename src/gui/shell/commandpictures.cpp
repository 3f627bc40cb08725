/*
 * Draws the program's own toolbar pictures with QPainter. Each public function passes a drawing
 * lambda to drawn, which paints it on transparent pixmaps at four sizes by scaling a 48-unit grid
 * and gathers them into one QIcon, so Qt can pick the pixmap nearest the size asked for. The
 * colours and the rounded pen below are shared by all five pictures.
 */
#include "commandpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace Tolvane5 {

namespace {

// The palette of the pictures; the small bar's style sheet uses the same navy and teal.
const QColor kNavy(0x1f, 0x3a, 0x5f);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kCream(0xff, 0xfb, 0xe8);
const QColor kGold(0xc9, 0xab, 0x55);

// Pictures are drawn on a 48 x 48 grid and rendered at the sizes a toolbar asks for.
QIcon drawn(const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    // At size 24 the scale is 0.5, so the grid's corner (48, 48) lands on pixel (24, 24); at 96 it
    // is doubled.
    for (int size : {24, 32, 48, 96}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 48.0, size / 48.0);
        draw(painter);
        // Painting is ended before the pixmap is added to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Pen width is in grid units, so lines thin and thicken with the pixmap size; round caps and joins
// soften the corners.
QPen outline(const QColor &color, qreal width = 3)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QIcon NewCasePicture()
{
    return drawn([](QPainter &p) {
        // A blank sheet with its corner folded, and a plus: a case started afresh.
        QPainterPath sheet;
        // The sheet's top right corner is cut from (29, 4) to (39, 14), the fold drawn next.
        sheet.moveTo(9, 4);
        sheet.lineTo(29, 4);
        sheet.lineTo(39, 14);
        sheet.lineTo(39, 44);
        sheet.lineTo(9, 44);
        sheet.closeSubpath();
        p.setPen(outline(kNavy, 2.5));
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        // The fold's crease: down from the cut's start, then across to its end.
        p.drawPolyline(QPolygonF({QPointF(29, 4), QPointF(29, 14), QPointF(39, 14)}));
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        // A teal disc centred at (34, 36) with radius 10; the plus's two arms, 12 units each,
        // cross at that centre.
        p.drawEllipse(QRectF(24, 26, 20, 20));
        p.setPen(outline(Qt::white, 3));
        p.drawLine(QPointF(34, 30), QPointF(34, 42));
        p.drawLine(QPointF(28, 36), QPointF(40, 36));
    });
}

QIcon PrintPicture()
{
    return drawn([](QPainter &p) {
        // The sheet going in, the printer, and the printed sheet coming out.
        p.setPen(outline(kNavy, 2.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(13, 4, 22, 14));
        p.setBrush(kCream);
        p.drawRoundedRect(QRectF(4, 16, 40, 18), 4, 4);
        p.setBrush(kTeal);
        p.setPen(Qt::NoPen);
        // A small teal light on the printer's right.
        p.drawEllipse(QRectF(35, 21, 4, 4));
        p.setPen(outline(kNavy, 2.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12, 28, 24, 16));
        p.setPen(outline(kTeal, 2));
        p.drawLine(QPointF(16, 34), QPointF(32, 34));
        p.drawLine(QPointF(16, 39), QPointF(28, 39));
    });
}

QIcon KinPicture()
{
    return drawn([](QPainter &p) {
        // A family: two grown-ups and a child.
        const auto person = [&p](qreal x, qreal y, qreal scale, const QColor &color) {
            p.setPen(outline(kNavy, 2));
            p.setBrush(color);
            p.drawEllipse(QPointF(x, y), 5 * scale, 5 * scale);
            QPainterPath body;
            body.moveTo(x - 9 * scale, y + 22 * scale);
            body.cubicTo(x - 9 * scale, y + 8 * scale, x + 9 * scale, y + 8 * scale, x + 9 * scale,
                y + 22 * scale);
            body.closeSubpath();
            p.drawPath(body);
        };
        person(15, 13, 1.0, kTeal);
        person(33, 13, 1.0, kGold);
        // The child is drawn last, so it stands in front of the two grown-ups.
        person(24, 27, 0.75, kCream);
    });
}

QIcon AccountingPicture()
{
    return drawn([](QPainter &p) {
        // A ledger sheet with its columns and a dollar sign.
        p.setPen(outline(kNavy, 2.5));
        p.setBrush(kCream);
        p.drawRoundedRect(QRectF(6, 4, 36, 40), 3, 3);
        p.setPen(outline(kTeal, 2));
        // Four teal ruled lines across the sheet, 8 units apart.
        for (qreal y : {14.0, 22.0, 30.0, 38.0})
            p.drawLine(QPointF(10, y), QPointF(38, y));
        p.setPen(outline(kNavy, 1.5));
        // The column divider at x 28; the dollar sign is centred in the column to its left.
        p.drawLine(QPointF(28, 8), QPointF(28, 41));
        // If this family is missing, Qt substitutes a font of its own choosing.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(22);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kNavy);
        p.drawText(QRectF(6, 8, 22, 34), Qt::AlignCenter, QStringLiteral("$"));
    });
}

QIcon TimePicture()
{
    return drawn([](QPainter &p) {
        // A clock at a quarter past ten.
        p.setPen(outline(kNavy, 3));
        p.setBrush(kCream);
        p.drawEllipse(QPointF(24, 24), 19, 19);
        p.setPen(outline(kTeal, 2));
        // Ticks only at 12, 3, 6 and 9: hour 0, 3, 6, 9 times 30 degrees gives 0, 90, 180 and 270;
        // each runs from radius 12 to 15 inside the face's radius 19.
        for (int hour = 0; hour < 12; hour += 3) {
            // save and restore undo each tick's translate and rotate, so every tick turns from the
            // same centre.
            p.save();
            p.translate(24, 24);
            p.rotate(hour * 30);
            p.drawLine(QPointF(0, -15), QPointF(0, -12));
            p.restore();
        }
        p.setPen(outline(kNavy, 3));
        // The short navy hand points up and left; the longer teal one points to the 3.
        p.drawLine(QPointF(24, 24), QPointF(17, 18));
        p.setPen(outline(kTeal, 2.5));
        p.drawLine(QPointF(24, 24), QPointF(35, 24));
        p.setBrush(kNavy);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(24, 24), 2.5, 2.5);
    });
}

} // namespace Tolvane5
