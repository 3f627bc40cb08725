#pragma once

#include <QWidget>

namespace Tolvane5 {

// A white veil over a page that is fading in. The page beneath is drawn as always, every control
// by itself, so nothing of the page before shows through, and the veil lets every click and key
// through to the page: the page accepts typing while it fades in.
class PageCurtain : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)

public:
    explicit PageCurtain(QWidget *page);

    qreal opacity() const { return m_opacity; }
    // 1 hides the page under white, 0 shows it whole; at 0 the veil hides itself.
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_opacity = 1;
};

} // namespace Tolvane5
