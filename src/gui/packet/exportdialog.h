#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace Tolvane5 {

struct PacketResult;
struct PrintBox;

// File > Export for Filing: which papers go into the filing packet, the folder it goes to, PDF/A
// and the attorney's electronic signature; then, in the same window, how far the export is, with
// Cancel, and at its end every file written with its size (courts' e-filing systems cap them).
// The export itself is the command's: the dialog asks for it by its signals.
class TfrmExportForFiling : public QDialog
{
    Q_OBJECT

public:
    // `attorney` is the name the signature option shows ("/s/ Jane Roe").
    explicit TfrmExportForFiling(const QString &attorney = {}, QWidget *parent = nullptr);

    // The papers ticked, in the order of the court file.
    QList<const PrintBox *> tickedBoxes() const;
    // Ticks the papers of these names ("14_0", "KinWk") and no other.
    void tickOnly(const QStringList &names);
    QStringList tickedNames() const;
    void SelectAll();
    void Clear();

    QString folder() const;
    void setFolder(const QString &folder);
    bool pdfA() const;
    bool sign() const;

    // The export runs: the choices are locked, the bar shows how far it is, Close cancels.
    void showExportStarted();
    void showProgress(int done, int total);
    // The export ended: every file written with its size, and what went wrong.
    void showExportFinished(const PacketResult &result);
    bool exporting() const { return m_exporting; }

    QListWidget *lstPapers = nullptr;
    QList<QPushButton *> presetButtons; // one per kind of case, in the order of PrintPresets()
    QPushButton *btnSelectAll = nullptr;
    QPushButton *btnClear = nullptr;
    QLineEdit *edtFolder = nullptr;
    QPushButton *btnBrowse = nullptr;
    QCheckBox *cbxPdfA = nullptr;
    QCheckBox *cbxSign = nullptr;
    QProgressBar *barProgress = nullptr;
    QLabel *lblStatus = nullptr;
    QTreeWidget *lstFiles = nullptr; // the files written: name and size
    QPushButton *btnOpenFolder = nullptr;
    QPushButton *btnExport = nullptr;
    QPushButton *btnClose = nullptr;

signals:
    // Export was pressed with a paper ticked and a folder named.
    void exportRequested();
    // Close or Esc while the export runs.
    void cancelRequested();
    void browseRequested();
    void openFolderRequested();

protected:
    // While the export runs, closing the window cancels it instead; the window closes after.
    void reject() override;

private:
    void requestExport();
    void setChoicesEnabled(bool enabled);

    bool m_exporting = false;
};

} // namespace Tolvane5
