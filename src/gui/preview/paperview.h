#pragma once

#include <QPdfView>
#include <QPixmap>
#include <QTimer>

namespace Tolvane5 {

// Qt's PDF view that renews its paper without a blank moment: the view draws a page white until
// its renderer thread delivers the picture, so while the new paper of the same page is drawn the
// last picture of the old one stays over it.
class PaperView : public QPdfView
{
    Q_OBJECT

public:
    explicit PaperView(QWidget *parent = nullptr);

    // Shows `paper`. Where the place is kept, the scroll position stays and the old picture
    // stands until the new one is drawn; otherwise the paper starts at its top.
    void showPaper(QPdfDocument *paper, bool keepPlace);
    // The old picture still stands over the new paper.
    bool holdsOldPicture() const { return !m_oldPicture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void dropOldPicture();

    QPixmap m_oldPicture;
    int m_paintsSinceSwap = 0;
    // However the renderer fares, the old picture never stands longer than this.
    QTimer m_holdLimit;
};

} // namespace Tolvane5
