#pragma once

#include "multipledialog.h"

class QWidget;

namespace Tolvane5 {

class PageHost;
class PageScreen;

// The commands of forms that exist in several copies: the copy picker of the continuation
// pages, and New, View and Delete of the three forms the user adds copies to.
class CopyForms
{
public:
    CopyForms(PageHost &host, PageScreen &pages, QWidget *window);

    // Shows copy 0 of the tag's page, or the copy the user picks when two or more are in use.
    void ContinuationDlg(int tag);
    // Shows the copy picker for a page; false when the user cancelled, else the copy in `copy`.
    bool PresentContinuationDlg(int page, int &copy, PickerPurpose purpose = PickerPurpose::View);
    void ViewForm(int tag);
    void NewForm(int tag);
    void DeleteForm(int tag);

private:
    PageHost &m_host;
    PageScreen &m_pages;
    QWidget *m_window;
};

} // namespace Tolvane5
