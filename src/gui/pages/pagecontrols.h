#pragma once

#include <QString>

class QObject;
class QWidget;

namespace Tolvane5 {

// The controls of a page screen as the page rules see them: which class a control counts as,
// its Tag and its style name. Composite controls (memos, combo boxes) have internal children of
// their own; the rules never look inside them.

// The Tag of a control; 0 when its screen file gives none.
int ControlTag(const QObject *control);

// A panel is a plain QFrame; labels and memos are frames too, but not panels.
bool IsPanel(const QObject *control);
// Buttons and edits whose name holds "HELP" (in any case) open help callouts.
bool IsHelpControl(const QObject *control);
// The children a page walk may enter: not the internals of memos, combo boxes and spin boxes.
bool HasPageChildren(const QObject *control);

// The styles the system gives page controls. Screen files may spell them in any case; the
// program spells them as the application style sheet does.
enum class PageStyle {
    Other,
    EditOverrideable, // filled by the calculation, read-only until the user overrides it
    EditOverridden, // overridden by the user: editable, red
    EditReadOnly, // never changed by the user
    CheckBoxOverrideable,
    CheckBoxOverridden,
};

PageStyle PageStyleOf(const QObject *control);
QString PageStyleName(PageStyle style);
// Gives the control the style and re-polishes it, so the style sheet's look follows at once.
void SetPageStyle(QWidget *control, PageStyle style);

bool IsOverrideEditStyle(PageStyle style);
bool IsOverrideCheckBoxStyle(PageStyle style);

// Gives every control with a known style the program's spelling of it, so the application
// style sheet, which compares exactly, gives it its look.
void NormalizeStyleNames(QWidget *panel);

// A field whose text was refused when it was left (a number or date that cannot be read) keeps
// that text for correction: it is marked, and neither stored nor refilled until it is mended.
bool IsEntryRefused(const QObject *control);
void SetEntryRefused(QWidget *control, bool refused);

// Whether an edit's screen says it holds a date.
bool IsDateField(const QObject *control);

// The field's name in a lawyer's words, for messages: its accessible name where the screen gives
// one, else the text of the label before it on its row, else its object name.
QString FieldName(const QWidget *control);

} // namespace Tolvane5
