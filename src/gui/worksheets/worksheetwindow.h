#pragma once

#include "worksheetdesign.h"
#include "worksheets/worksheetediting.h"
#include "worksheets/worksheets.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class WorksheetHost;

// The design the three worksheet windows share: a navigator bar, an entry panel that shows and
// edits the selected row, and a read-only grid holding the window's copy of the worksheet. The
// window edits its copy; the host's grid gets the rows at each saved entry, when a calculation
// or the client file writer asks, and when the window closes.
class TfrmWorksheet : public QDialog, public WorksheetWindows
{
    Q_OBJECT

public:
    ~TfrmWorksheet() override;

    const WorksheetDesign &design() const { return m_design; }
    // The window's copy of the worksheet.
    const WorksheetGrid &rows() const { return m_grid; }
    // The selected row; -1 when the grid has no rows.
    int selectedRow() const;
    // An entry control by its name.
    QWidget *entryControl(const QString &name) const { return m_controls.value(name); }
    QLineEdit *edit(const QString &name) const;
    QPlainTextEdit *memo(const QString &name) const;
    QAbstractButton *button(const QString &name) const;

    bool CreationFlag = false; // set while FormShow fills the panel with the first row
    bool WorksheetNeedsUpdating = false; // the panel holds an edit not yet saved into the grid

    // WorksheetWindows: the calculation and the client file writer take the rows first.
    void SaveStringGrid(WorksheetKind kind) override;

    void LoadStringGrid();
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

    QTableWidget *StringGrid = nullptr;
    QFrame *pnlEntry = nullptr;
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
    QGroupBox *group(const QString &name) const { return m_groups.value(name); }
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

    void writePanelToRow(int row);
    void fillPanelFromRow(int row);
    void applyFormat(QWidget *control);
    // The design of an entry control by its name; null for anything else.
    const EntryControl *entryDesign(const QString &controlName) const;
    FieldFormat formatOf(const QString &controlName) const;
    // Why the text of an entry control cannot be stored (a figure or date that cannot be read, a
    // text longer than the papers print); empty when it can, and for controls of no text.
    QString refusalOf(QWidget *control) const;
    // The first entry control whose text cannot be stored; null when none.
    QWidget *firstRefusedControl() const;
    // When a text cannot be stored: marks its field, tells the user what is wrong and what to
    // type (once for the same text, then a beep) and puts the focus back into it. True when it
    // refused.
    bool refuseEntry();
    // A pending edit that cannot be stored stops a command that would replace the panel.
    bool pendingEntryRefused();
    // A marked field loses its mark once its text can be stored.
    void updateRefusal(QWidget *control);
    // The entry control that is or holds `widget`; null for anything else.
    QWidget *entryControlOf(QWidget *widget) const;
    void onFocusChanged(QWidget *old, QWidget *now);
    void selectFormattedField(QWidget *field);
    // Asks to save a pending edit; false when the user wanted it saved and it could not be.
    bool askToSaveEntry();
    // Shows a new empty row, selects it and empties the panel.
    void showNewRow(int row);

    // The grid on screen follows the window's copy.
    void showGrid();
    void showRow(int row);
    void selectRow(int row); // without running RowToPanel
    void updatePanelAvailability();

    const WorksheetDesign &m_design;
    WorksheetHost &m_host;
    WorksheetGrid m_grid;
    WorksheetWindows *m_previousOpenWindow = nullptr;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QGroupBox *> m_groups;
    QHash<QString, QButtonGroup *> m_radioGroups;
    int m_fillingPanel = 0; // the program's own filling of the panel is no edit
    bool m_refusing = false; // the focus moves of a refusal are no exits
    QWidget *m_toldField = nullptr; // the refused field and text the user was last told of
    QString m_toldText;
    bool m_closeEvenIfRefused = false; // the modal run is over: close whatever the panel holds
    bool m_shown = false;
    bool m_closing = false;
    bool m_closed = false;
};
