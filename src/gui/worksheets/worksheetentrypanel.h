#pragma once

#include "worksheetdesign.h"

#include <QFrame>
#include <QHash>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace Tolvane5 {

class UserDialogs;

// The entry panel of a worksheet window: the groups and controls of its design, which show one
// row of the grid and take the user's entry for it. It gives figures their format when a field
// is left, and refuses a text that cannot be stored where it was typed.
class WorksheetEntryPanel : public QFrame
{
    Q_OBJECT

public:
    WorksheetEntryPanel(const WorksheetDesign &design, UserDialogs &dialogs, QWidget *parent);

    // An entry control by its name; null for any other name.
    QWidget *control(const QString &name) const { return m_controls.value(name); }
    QLineEdit *edit(const QString &name) const;
    QPlainTextEdit *memo(const QString &name) const;
    QAbstractButton *button(const QString &name) const;
    QGroupBox *group(const QString &name) const { return m_groups.value(name); }
    // The entry controls in the design's order, which is the order of Tab.
    QList<QWidget *> controlsInOrder() const;
    // The entry control that is or holds `widget`; null for anything else.
    QWidget *entryControlOf(QWidget *widget) const;

    // The cells of a row, shown for editing.
    void showRow(const QStringList &cells);
    // Every control emptied, as for a new entry; the design's rate field shows `hourlyRate`.
    void clear(double hourlyRate);
    // The row's cells with the entry written into the columns the panel fills.
    QStringList rowWithEntry(QStringList cells) const;
    // Unchecks every radio button of a radio group; the user's change, so it counts as an edit.
    void uncheckGroup(const QString &name);

    // The text of a field the focus left, in the field's format.
    void applyFormat(QWidget *control);
    // A field of a figure, selected whole when entered so that typing replaces it.
    bool isFigureField(QWidget *control) const;

    // When a text cannot be stored: marks its field, tells the user what is wrong and what to
    // type (once for the same text, then a beep) and puts the focus back into it. True when it
    // refused.
    bool refuseEntry();
    // While a refusal moves the focus: those moves are no exits from a field.
    bool isRefusing() const { return m_refusing; }

signals:
    // The user changed an entry; the program filling the panel is no edit.
    void edited();

private:
    void buildGroups();
    void buildControls();
    QWidget *createControl(const EntryControl &entry, QWidget *parent);
    const EntryControl *entryDesign(const QString &controlName) const;
    FieldFormat formatOf(const QString &controlName) const;
    // Why the text of an entry control cannot be stored (a figure or date that cannot be read, a
    // text longer than the papers print); empty when it can, and for controls of no text.
    QString refusalOf(QWidget *control) const;
    QWidget *firstRefusedControl() const;
    // A marked field loses its mark once its text can be stored.
    void updateRefusal(QWidget *control);
    void changed();

    const WorksheetDesign &m_design;
    UserDialogs &m_dialogs;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QGroupBox *> m_groups;
    QHash<QString, QButtonGroup *> m_radioGroups;
    int m_filling = 0; // the program's own filling of the panel is no edit
    bool m_refusing = false;
    QWidget *m_toldField = nullptr; // the refused field and text the user was last told of
    QString m_toldText;
};

} // namespace Tolvane5
