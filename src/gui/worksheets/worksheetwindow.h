#pragma once

#include "worksheetdesign.h"
#include "worksheetentrypanel.h"
#include "worksheetgridview.h"
#include "worksheets/worksheetediting.h"
#include "worksheets/worksheets.h"

#include <QDialog>

#include <functional>

class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Tolvane5 {

class WorksheetHost;
class WorksheetModel;

// The design the three worksheet windows share: a navigator bar, an entry panel that shows and
// edits the selected row, and a read-only grid over the window's copy of the worksheet (a model
// shown in a table view). The window edits its copy; the host's grid gets the rows at each saved
// entry, when the window closes, and before the main window starts a calculation (a save and a
// print begin with one): the case never asks a window for them.
class TfrmWorksheet : public QDialog
{
    Q_OBJECT

public:
    ~TfrmWorksheet() override;

    const WorksheetDesign &design() const { return m_design; }
    // The window's copy of the worksheet.
    const WorksheetGrid &rows() const;
    // The selected row; -1 when the grid has no rows.
    int selectedRow() const;
    // An entry control by its name.
    QWidget *entryControl(const QString &name) const;
    QLineEdit *edit(const QString &name) const;
    QPlainTextEdit *memo(const QString &name) const;
    QAbstractButton *button(const QString &name) const;

    bool CreationFlag = false; // set while FormShow fills the panel with the first row
    QString focusOnShow; // the entry control FormShow gives the focus; empty: the first field
    int rowOnShow = -1; // the row FormShow selects; -1 (or a row beyond the last): the first
    bool WorksheetNeedsUpdating = false; // the panel holds an edit not yet saved into the grid

    void LoadStringGrid();
    // Shows the host's rows again with `row` selected (clamped to the rows there are), the
    // panel filled from it: an undo changed them.
    void ReloadStringGrid(int row);
    // Puts the window's rows into the host's grid.
    void SaveStringGrid();
    // False when a field holds a figure or date that cannot be read, or a text longer than the
    // papers print: nothing is stored, the field is marked and the user told, and its text
    // stays for correction.
    bool SaveEntry();
    void RowToPanel();
    void cntrlOnChange();
    void SaveOnExit(QWidget *control);
    void ClearPanel();

    void Navigate(NavigatorMove move);
    void AddClick();
    void InsertClick();
    void DeleteClick();
    void ClearWorksheetClick();

    // Makes sure the closing steps ran (the modal run may have ended without them).
    void ensureClosed();
    bool hasClosed() const { return m_closed; }

    WorksheetGridView *StringGrid = nullptr;
    WorksheetEntryPanel *pnlEntry = nullptr;
    QGroupBox *grpNavigator = nullptr;
    QPushButton *btnFirst = nullptr;
    QPushButton *btnPrior = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnLast = nullptr;
    QPushButton *btnInsert = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnClearWorksheet = nullptr;
    QPushButton *btnCloseWorksheet = nullptr;

public slots:
    void done(int result) override;

protected:
    TfrmWorksheet(const WorksheetDesign &design, WorksheetHost &host, QWidget *parent);

    WorksheetHost &host() { return m_host; }
    QGroupBox *group(const QString &name) const;
    // Unchecks every radio button of a radio group; the user's change, so it counts as an edit.
    void uncheckGroup(const QString &name);

    void showEvent(QShowEvent *event) override;
    // Enter moves to the next field, as on the pages; in a memo it starts a new line.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildNavigator();
    void buildEntryPanel();
    void buildGrid();
    void buildTabOrder();
    void applyFonts();
    void FormCreate();
    void FormShow();
    // False when the entry could not be saved and the window stays open for its correction.
    bool FormClose();

    // Runs one step; a failure is reported with its code and the window stays usable.
    void guarded(quint16 offset, const std::function<void()> &step);
    quint16 code(quint16 offset) const { return quint16(m_design.failureCodes + offset); }
    // Asks a Yes/No question of the window.
    bool ask(const QString &question);
    // Runs a command of the window at the command boundary.
    void runCommand(const std::function<void()> &command);

    // A pending edit that cannot be stored stops a command that would replace the panel.
    bool pendingEntryRefused();
    void onRowChosen(int previous);
    void onFocusChanged(QWidget *old, QWidget *now);
    void selectFormattedField(QWidget *field);
    // Asks to save a pending edit; false when the user wanted it saved and it could not be.
    bool askToSaveEntry();
    // Selects a new empty row and empties the panel for it.
    void showNewRow(int row);
    void updatePanelAvailability();

    const WorksheetDesign &m_design;
    WorksheetHost &m_host;
    WorksheetModel *m_model = nullptr;
    bool m_closeEvenIfRefused = false; // the modal run is over: close whatever the panel holds
    bool m_shown = false;
    bool m_closing = false;
    bool m_closed = false;
};

} // namespace Tolvane5
