#pragma once

#include "worksheets/worksheets.h"

#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <span>

namespace Tolvane5 {

// What sets one worksheet window apart from the others, as tables the common window walks: the
// entry panel's groups and controls, the grid's columns and how each column meets the panel.

enum class EntryControlKind { Edit, Memo, CheckBox, RadioButton };

// The format a field gets when the focus leaves it, and what its text must read as: Money an
// amount, Hours a number of hours, Date a month/day/year date (kept as typed).
enum class FieldFormat { None, Money, Hours, Date };

// How a column of the grid is filled from the panel and shown in it again.
enum class CellBinding {
    Text, // the text of an edit, and back
    Memo, // the memo in the one-line form with " | ", and back on several lines
    Mark, // "X" when the check box is checked, else empty; checked exactly when "X"
    Hours, // the hours format of the edit; shown without grouping and signs
    Category, // the category of the checked radio button of a group, empty when none
    FormsSummary, // the kin forms summary; not shown in the panel
};

struct EntryGroup
{
    const char16_t *name;
    const char16_t *title;
    QRect geometry; // on the entry panel
    bool radioGroup; // its buttons form one group, of which at most one is checked
};

struct EntryControl
{
    const char16_t *name;
    EntryControlKind kind;
    const char16_t *caption; // the label of an edit or memo; the text of a box or a button
    int group; // index into the groups; -1 for a control on the panel itself
    QRect geometry; // in its group, or on the panel
    QRect labelGeometry; // where the caption of an edit or memo stands; empty: no label
    FieldFormat format = FieldFormat::None;
    const char16_t *category = nullptr; // radio button: the category text stored
};

struct WorksheetColumn
{
    int index;
    const char16_t *name;
    const char16_t *header; // empty for a hidden column
    Qt::Alignment alignment;
    CellBinding binding;
    const char16_t *control; // the entry control, or for Category the radio group
};

struct WorksheetDesign
{
    WorksheetKind kind;
    const char16_t *objectName;
    const char16_t *caption;
    QSize clientSize;
    int panelHeight;
    bool wholeRowSelection;
    std::span<const EntryGroup> groups;
    std::span<const EntryControl> controls; // in tab order
    std::span<const WorksheetColumn> columns;
    const char16_t *firstField; // the focus when the window opens and after Add and Insert
    const char16_t *defaultRateField; // gets the default hourly rate when the panel is cleared
    quint16 failureCodes; // FormClose +10, FormCreate +20, FormShow +30, Load +40, Save +50
};

// Heights of the window's bands, from the top.
inline constexpr int NavigatorHeight = 57;
inline constexpr int WorksheetRowHeight = 32;

} // namespace Tolvane5
