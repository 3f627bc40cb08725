/*
 * Builds the print selection dialog. At the top are a hint, a row of preset, Select All and Clear
 * buttons, and a tab widget with one check box for each PrintBox on each tab. Below are the count
 * of ticked boxes and the Save as PDF, Preview/Print and Close buttons. Every check box is kept in
 * m_boxes, and its object name is the PrintBox name, so checkBox, tickedBoxes and tickOnly find
 * boxes by that name. Each toggle updates the count. exec returns Accepted, Rejected or SaveAsPdf.
 */
#include "selectedformsdialog.h"

#include "common/dialogfont.h"
#include "common/fittoscreen.h"
#include "common/mnemonics.h"
#include "common/paperchoices.h"
#include "documents/printplan.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tolvane5 {

// With CustomizeWindowHint only the hints listed are shown: a title bar and a close button, with
// no minimise or maximise button.
TfrmSelectedForms::TfrmSelectedForms(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSelectedForms"));
    setWindowTitle(QStringLiteral("Preview/Print Selected Forms"));
    setFont(DialogFont(14));

    auto *layout = new QVBoxLayout(this);
    // The context menu is easily missed: the dialog says it is there.
    auto *hint
        = new QLabel(QStringLiteral("Tick the forms to print, or choose the papers of a kind "
                                    "of case. They go into one document in the order the "
                                    "court expects."),
            this);
    hint->setObjectName(QStringLiteral("lblHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    // The papers a lawyer files in each kind of case, one click each; Select All and Clear.
    const PaperChoices choices
        = MakePaperChoices(this, [this](const QStringList &boxes) { tickOnly(boxes); });
    presetButtons = choices.presets;
    btnSelectAll = choices.selectAll;
    btnClear = choices.clear;
    connect(btnSelectAll, &QPushButton::clicked, this, &TfrmSelectedForms::SelectAll);
    connect(btnClear, &QPushButton::clicked, this, &TfrmSelectedForms::Clear);
    layout->addLayout(choices.row);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const QStringList tabs = PrintSelectionTabs();
    for (int tab = 0; tab < tabs.size(); ++tab) {
        auto *page = new QWidget(PageControl1);
        auto *boxes = new QVBoxLayout(page);
        boxes->setContentsMargins(16, 12, 16, 12);
        boxes->setSpacing(8);
        for (const PrintBox *box : PrintBoxesOfTab(tab)) {
            // PrintBox keeps its caption and name as UTF-16 text, which is converted here.
            auto *check = new QCheckBox(QString::fromUtf16(box->caption), page);
            // This name is the key that checkBox, tickedBoxes and tickOnly look up.
            check->setObjectName(QString::fromUtf16(box->name));
            // setChecked emits toggled whenever the state changes, so SelectAll, Clear and the
            // presets also update the count through this connection.
            connect(check, &QCheckBox::toggled, this, &TfrmSelectedForms::showTickedCount);
            boxes->addWidget(check);
            m_boxes.append(check);
            // A note gets its own label only when PrintBoxNote is not empty. It is named after its
            // box with "Note" added and indented to sit under the box's text.
            if (const QString note = PrintBoxNote(*box); !note.isEmpty()) {
                auto *noteLabel = new QLabel(note, page);
                noteLabel->setObjectName(check->objectName() + QStringLiteral("Note"));
                noteLabel->setWordWrap(true);
                noteLabel->setIndent(24);
                noteLabel->setStyleSheet(QStringLiteral("color: #4a5a6a; font-size: 11px;"));
                boxes->addWidget(noteLabel);
            }
        }
        // The stretch keeps the boxes at the top of a tab that has room to spare.
        boxes->addStretch(1);
        PageControl1->addTab(page, tabs.at(tab));
    }
    PageControl1->setCurrentIndex(0);
    // Stretch factor 1 gives the tab widget all the height the dialog gains.
    layout->addWidget(PageControl1, 1);

    auto *buttons = new QHBoxLayout;
    btnSavePdf = new QPushButton(QStringLiteral("Save as PDF..."), this);
    btnSavePdf->setObjectName(QStringLiteral("btnSavePdf"));
    btnSavePdf->setToolTip(QStringLiteral("Write the ticked forms to a PDF file for filing"));
    btnOk = new QPushButton(QStringLiteral("Preview/Print"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Close"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // The boxes ticked on the other tabs are out of sight: the count keeps them in mind.
    lblTicked = new QLabel(this);
    lblTicked->setObjectName(QStringLiteral("lblTicked"));
    buttons->addWidget(btnSavePdf);
    buttons->addSpacing(12);
    buttons->addWidget(lblTicked);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // done(SaveAsPdf) makes exec return 2, which differs from Accepted (1) and Rejected (0).
    connect(btnSavePdf, &QPushButton::clicked, this, [this] { done(SaveAsPdf); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The context menu of the whole dialog.
    auto *selectAll = new QAction(QStringLiteral("Select All"), this);
    selectAll->setObjectName(QStringLiteral("SelectAll1"));
    connect(selectAll, &QAction::triggered, this, &TfrmSelectedForms::SelectAll);
    // With ActionsContextMenu a right click anywhere in the dialog shows the actions added to it,
    // here only Select All.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(selectAll);

    // All boxes start unticked, so this shows "No form ticked".
    showTickedCount();
    resize(760, 420);
    FitToScreen(*this);
    AssignDialogMnemonics(this);
}

void TfrmSelectedForms::showTickedCount()
{
    // tickedBoxes looks at every tab, so boxes ticked out of sight are counted too.
    const qsizetype ticked = tickedBoxes().size();
    lblTicked->setText(ticked == 0 ? QStringLiteral("No form ticked")
            : ticked == 1          ? QStringLiteral("1 form ticked")
                                   : QStringLiteral("%1 forms ticked").arg(ticked));
}

QList<const PrintBox *> TfrmSelectedForms::tickedBoxes() const
{
    QList<const PrintBox *> ticked;
    // The result follows the order of PrintBoxes(), not the order of the tabs. A PrintBox without
    // a check box is skipped.
    for (const PrintBox &box : PrintBoxes()) {
        if (const QCheckBox *check = checkBox(QString::fromUtf16(box.name));
            check && check->isChecked())
            ticked.append(&box);
    }
    return ticked;
}

QCheckBox *TfrmSelectedForms::checkBox(const QString &name) const
{
    // Linear search by object name. An unknown name gives nullptr.
    for (QCheckBox *check : m_boxes) {
        if (check->objectName() == name)
            return check;
    }
    return nullptr;
}

void TfrmSelectedForms::SelectAll()
{
    for (QCheckBox *check : std::as_const(m_boxes))
        check->setChecked(true);
}

void TfrmSelectedForms::Clear()
{
    tickOnly({});
}

void TfrmSelectedForms::tickOnly(const QStringList &names)
{
    // Each name is looked up with FindPrintBox and replaced by that box's own name, which its
    // check box carries. A name FindPrintBox does not find is dropped.
    QSet<QString> chosen;
    for (const QString &name : names) {
        if (const PrintBox *box = FindPrintBox(name))
            chosen.insert(QString::fromUtf16(box->name));
    }
    // Every box is set, so boxes ticked before but not named are cleared. Clear passes an empty
    // list, which unticks all.
    for (QCheckBox *check : std::as_const(m_boxes))
        check->setChecked(chosen.contains(check->objectName()));
}

QStringList TfrmSelectedForms::tickedNames() const
{
    QStringList names;
    for (const PrintBox *box : tickedBoxes())
        names.append(QString::fromUtf16(box->name).mid(3)); // without "cbx"
    return names;
}

} // namespace Tolvane5
