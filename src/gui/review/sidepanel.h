#pragma once

#include <QDockWidget>

namespace Tolvane5 {

// A panel docked beside the page: it opens wide enough for a sentence of some words, however
// little its contents ask for.
class SidePanel : public QDockWidget
{
    Q_OBJECT

public:
    SidePanel(const QString &title, QWidget *parent);

    QSize sizeHint() const override;
};

} // namespace Tolvane5
