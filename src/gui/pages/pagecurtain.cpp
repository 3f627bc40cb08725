/*
 * A child widget sized to its page and raised when made, painting white at the chosen opacity
 * while mouse and focus pass it by.
 */
#include "pagecurtain.h"

#include <QPainter>

#include <algorithm>

namespace Tolvane5 {

PageCurtain::PageCurtain(QWidget *page)
    : QWidget(page)
{
    setObjectName(QStringLiteral("pageCurtain"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(page->rect());
    raise();
}

void PageCurtain::setOpacity(qreal opacity)
{
    // Values outside 0 to 1 are clamped.
    m_opacity = std::clamp(opacity, qreal(0), qreal(1));
    setVisible(m_opacity > 0);
    update();
}

void PageCurtain::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor veil(Qt::white);
    veil.setAlphaF(float(m_opacity));
    painter.fillRect(rect(), veil);
}

} // namespace Tolvane5
