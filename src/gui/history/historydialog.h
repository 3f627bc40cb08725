#pragma once

#include "history/printsnapshots.h"
#include "history/snapshotdifferences.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace Tolvane5 {

class TAnswer;

// File > History: what was printed of the case, newest first (when, what was done, which
// papers), and for the print selected what differs from the case now, field by field. "Open as
// New Case" closes the dialog with OpenAsNewCase for the print selected; the caller opens it.
class TfrmHistory : public QDialog
{
    Q_OBJECT

public:
    enum Result { OpenAsNewCase = 2 };

    // `now` is the open case, its shown page stored, of the client file `caseFile` (empty for an
    // untitled case).
    TfrmHistory(PrintSnapshotList snapshots, const TAnswer &now, FieldLabels labels,
        const QString &caseFile, QWidget *parent = nullptr);

    // The print selected, when there is one.
    std::optional<PrintSnapshot> selected() const;

    QTableWidget *tblPrints = nullptr;
    QTableWidget *tblDifferences = nullptr;
    QLabel *lblDamaged = nullptr;
    QLabel *lblDifferences = nullptr;
    QPushButton *btnOpenAsNew = nullptr;

private:
    void showPrints();
    // Compares the print selected with the case now.
    void showDifferences();

    PrintSnapshotList m_snapshots;
    const TAnswer &m_now;
    QString m_caseFile;
    FieldLabels m_labels;
};

} // namespace Tolvane5
