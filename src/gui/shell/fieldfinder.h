#pragma once

#include "find/findentries.h"

class QMenuBar;

namespace Tolvane5 {

class CaseDocument;
class CommandWindow;
class WorksheetHost;

// The Find Field command: asks what to look for among the fields of every page, the worksheet
// columns and the menu commands, and takes the user there: the page (its first copy) with the
// focus in the field, the worksheet window with the focus in the column's field, or the command
// itself.
class FieldFinder
{
public:
    FieldFinder(
        CommandWindow &window, CaseDocument &document, WorksheetHost &worksheets, QMenuBar *menus);

    void FindField();
    // Goes where the entry points.
    void go(const FindEntry &entry);
    // Everything Find Field looks through, in the order it lists matches.
    QList<FindEntry> entries();

private:
    CommandWindow &m_window;
    CaseDocument &m_document;
    WorksheetHost &m_worksheets;
    QMenuBar *m_menus;
    QList<FindEntry> m_pageFields; // read once from the page screens
};

} // namespace Tolvane5
