#include "copyforms.h"

#include "answers/answerstore.h"
#include "answers/copycommands.h"
#include "case/casedocument.h"
#include "common/userdialogs.h"
#include "messages/commandaborted.h"
#include "messages/messagelog.h"
#include "messages/reporterror.h"
#include "multipledialog.h"
#include "pagehost.h"
#include "pagescreen.h"

#include <algorithm>
#include <exception>

namespace Tolvane5 {

namespace {

constexpr quint16 kContinuationFailure = 14030;
constexpr quint16 kPickerFailure = 14040;
constexpr quint16 kBadTag = 11290;

} // namespace

CopyForms::CopyForms(PageHost &host, PageScreen &pages, QWidget *window)
    : m_host(host)
    , m_pages(pages)
    , m_window(window)
{ }

void CopyForms::ContinuationDlg(int tag)
{
    try {
        // The counters are brought up to date before the picker lists the copies. The shown
        // page is stored first: a menu command leaves the field it was typed into unleft, and
        // refilling the page from the answers would wipe what was typed.
        m_pages.CompleteCalculation(true);
        const int page = TagPage(tag);
        int copy = 0;
        const CopyCounter counter = PageAt(page).counter;
        if (counter != CopyCounter::None && m_host.document().store().counter(counter) >= 2) {
            if (!PresentContinuationDlg(page, copy))
                return;
        }
        m_pages.DisplayAPage(PageTag(page, copy));
    } catch (const CommandAborted &) {
        throw;
    } catch (const InstalledFileError &) {
        // The user learns which installed file is missing.
        throw;
    } catch (const std::exception &) {
        ReportError(kContinuationFailure);
    }
}

bool CopyForms::PresentContinuationDlg(int page, int &copy, PickerPurpose purpose)
{
    try {
        TfrmMultiple picker(page, m_host.document().store(), m_window, purpose);
        const int result = m_host.dialogs().runDialog(picker);
        copy = picker.chosenCopy();
        return result == QDialog::Accepted;
    } catch (const std::exception &) {
        ReportError(kPickerFailure);
        return false;
    }
}

void CopyForms::ViewForm(int tag)
{
    ContinuationDlg(tag);
}

void CopyForms::NewForm(int tag)
{
    const std::optional<MultiCopyForm> form = MultiCopyFormOfTag(tag);
    if (!form)
        return;
    const int copy = AddFormCopy(m_host.document().store(), *form);
    m_pages.DisplayAPage(PageTag(form->page, copy));
    // A copy added is a change of the case, even before anything is typed into it.
    m_host.document().setModified(true);
    m_host.document().noteAnswersChanged();
    m_host.noteUserChange(-1);
}

void CopyForms::DeleteForm(int tag)
{
    const std::optional<MultiCopyForm> form = MultiCopyFormOfTag(tag);
    if (!form) {
        ReportError(kBadTag);
        return;
    }
    // What was typed on the shown page is kept: the page is dropped unstored further down.
    m_pages.Components2Answers();
    int copy = 0;
    if (m_host.document().store().counter(form->counter) >= 2
        && !PresentContinuationDlg(form->page, copy, PickerPurpose::Delete))
        return;
    if (!m_host.dialogs().askYesNo(
            m_window, QStringLiteral("Are You Sure You Want To Delete the selected Form?")))
        return;
    // The messages of the calculation come when the page that follows is shown.
    MessageLog messages;
    DeleteFormCopy(m_host.document().store(), *form, copy);
    // The deleted copy's controls are dropped, never stored over the copy that moved down.
    m_pages.ClearPage();
    m_pages.forgetCurrentPage();
    m_pages.recalculate();
    // A copy in use is shown, never the blank spare: typing there would go out of sight into a
    // copy that no list offers. With no copy left, the case's first page is shown.
    const int remaining = m_host.document().store().counter(form->counter);
    m_pages.DisplayAPage(remaining > 0 ? PageTag(form->page, std::min(copy, remaining - 1)) : 0);
    m_host.document().setModified(true);
    m_host.document().noteAnswersChanged();
    m_host.noteUserChange(-1);
}

} // namespace Tolvane5
