/*
 * Builds the row of buttons that goes above a paper list. It starts with one push button per print
 * preset, each named from PresetKey, whose click passes that preset's boxes to tickOnly. A stretch
 * follows, then Select All and Clear. The layout is created without a parent, so the caller must
 * place the returned row in the dialog.
 */
#include "paperchoices.h"

#include "documents/printpresets.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace Tolvane5 {

PaperChoices MakePaperChoices(
    QWidget *dialog, const std::function<void(const QStringList &boxes)> &tickOnly)
{
    PaperChoices choices;
    choices.row = new QHBoxLayout;
    for (const PrintPreset &preset : PrintPresets()) {
        auto *button = new QPushButton(QString::fromUtf16(preset.name), dialog);
        button->setObjectName(QStringLiteral("btnPreset") + PresetKey(preset));
        button->setToolTip(QStringLiteral("Tick the papers a lawyer files in this kind of case"));
        // Auto-default is off, so a focused preset button never takes Enter from the dialog's own
        // default button.
        button->setAutoDefault(false);
        QObject::connect(
            button, &QPushButton::clicked, dialog, [tickOnly, &preset] { tickOnly(preset.boxes); });
        choices.row->addWidget(button);
        choices.presets.append(button);
    }
    // The stretch pushes Select All and Clear to the right end of the row, apart from the presets.
    choices.row->addStretch(1);
    choices.selectAll = new QPushButton(QStringLiteral("Select All"), dialog);
    choices.selectAll->setObjectName(QStringLiteral("btnSelectAll"));
    choices.clear = new QPushButton(QStringLiteral("Clear"), dialog);
    choices.clear->setObjectName(QStringLiteral("btnClear"));
    // Select All and Clear also stay out of the way of Enter.
    for (QPushButton *button : {choices.selectAll, choices.clear}) {
        button->setAutoDefault(false);
        choices.row->addWidget(button);
    }
    return choices;
}

} // namespace Tolvane5
