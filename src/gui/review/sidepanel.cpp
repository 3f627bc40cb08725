#include "sidepanel.h"

namespace Tolvane5 {

namespace {

// About eight words of a sentence on a line.
constexpr int kCharactersWide = 46;

} // namespace

SidePanel::SidePanel(const QString &title, QWidget *parent)
    : QDockWidget(title, parent)
{ }

QSize SidePanel::sizeHint() const
{
    const QSize contents = QDockWidget::sizeHint();
    return {std::max(contents.width(), fontMetrics().averageCharWidth() * kCharactersWide),
        contents.height()};
}

} // namespace Tolvane5
