#pragma once

#include <QObject>

class QSplitter;

namespace Tolvane5 {

// Keeps the page of the main window whole while the room of the tree and the page changes (a
// panel docked beside them or closed, the window made narrower or wider): room lost is taken
// from the tree first, down to its narrowest; room gained goes to the page while it is cut
// off, else to the tree. Where the user drags the splitter stays the user's choice.
class TreeGivesWay : public QObject
{
    Q_OBJECT

public:
    // The splitter holds the tree, then the scroll area of the page.
    explicit TreeGivesWay(QSplitter *splitter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the scroll area is narrower than the page and its scroll bar.
    bool pageCutOff() const;

    QSplitter *m_splitter;
};

} // namespace Tolvane5
