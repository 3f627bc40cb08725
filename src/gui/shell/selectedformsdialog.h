#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace Tolvane5 {

struct PrintBox;

// The print selection: one check box per form or worksheet on five tabs, all unticked at
// first. Preview/Print hands the ticked forms to the word processor; Save as PDF writes them as
// a PDF file.
class TfrmSelectedForms : public QDialog
{
    Q_OBJECT

public:
    // The result of "Save as PDF..."; "Preview/Print" gives Accepted, "Close" Rejected.
    static constexpr int SaveAsPdf = 2;

    explicit TfrmSelectedForms(QWidget *parent = nullptr);

    // The boxes ticked, in the order of the document.
    QList<const PrintBox *> tickedBoxes() const;
    QCheckBox *checkBox(const QString &name) const;
    void SelectAll();
    void Clear();
    // Ticks the boxes of these names ("14_0", "KinWk") and no other; unknown names are passed
    // over.
    void tickOnly(const QStringList &names);
    // The names of the boxes ticked, as tickOnly takes them.
    QStringList tickedNames() const;

    QTabWidget *PageControl1 = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnSavePdf = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *btnSelectAll = nullptr;
    QPushButton *btnClear = nullptr;
    QList<QPushButton *> presetButtons; // one per kind of case, in the order of PrintPresets()
    QLabel *lblTicked = nullptr; // how many boxes are ticked, on every tab

private:
    void showTickedCount();

    QList<QCheckBox *> m_boxes;
};

} // namespace Tolvane5
