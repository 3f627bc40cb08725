#pragma once

#include <QString>

class QMenu;

namespace Tolvane5 {

class CaseDocument;
class UserDialogs;

// What the page screen needs of the main window that holds it: the open case, and the commands
// and controls around the page.
class PageHost
{
public:
    virtual ~PageHost() = default;

    virtual CaseDocument &document() = 0;
    virtual UserDialogs &dialogs() = 0;
    // Puts the rows of an open worksheet window into the case: a calculation reads the case
    // only, so whoever starts one brings them there first.
    virtual void saveOpenWorksheet() = 0;

    // Selects the navigation tree's item of that name; an empty name leaves the selection.
    virtual void selectTreeItem(const QString &name) = 0;
    virtual void showToolBar() = 0;
    // Which of the override commands (Override, Cancel Override) the focused field allows.
    virtual void showOverrideCommands(bool overrideShown, bool cancelShown) = 0;
    // The popup menu of the page's edits.
    virtual QMenu *pagePopupMenu() = 0;
    // The user changed the case (the field bound to answer `index` of the page copy shown, or
    // -1): a step that Undo can take back.
    virtual void noteUserChange(int index) = 0;
};

} // namespace Tolvane5
