#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace Tolvane5 {

// The row above a list of papers (the print selection, Export for Filing): one button per kind of
// case that ticks the papers a lawyer files in it, then Select All and Clear.
struct PaperChoices
{
    QHBoxLayout *row = nullptr;
    QList<QPushButton *> presets; // in the order of PrintPresets()
    QPushButton *selectAll = nullptr;
    QPushButton *clear = nullptr;
};

// The buttons, children of `dialog`; a preset's button calls `tickOnly` with its boxes. Select
// All and Clear are left to the dialog to connect.
PaperChoices MakePaperChoices(
    QWidget *dialog, const std::function<void(const QStringList &boxes)> &tickOnly);

} // namespace Tolvane5
