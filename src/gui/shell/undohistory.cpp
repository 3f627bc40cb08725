#include "undohistory.h"

#include "answers/pagecatalogue.h"
#include "case/casedocument.h"
#include "commandwindow.h"
#include "pages/pagescreen.h"
#include "undostep.h"
#include "worksheets/worksheethost.h"
#include "worksheets/worksheetwindow.h"

#include <algorithm>

namespace Tolvane5 {

UndoHistory::UndoHistory(
    CaseDocument &document, CommandWindow &window, WorksheetHost &worksheets, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_window(window)
    , m_worksheets(worksheets)
{
    connect(&m_document, &CaseDocument::calculated, this, &UndoHistory::caseCalculated);
    connect(&m_document, &CaseDocument::replaced, this, &UndoHistory::caseReplaced);
    connect(&m_document, &CaseDocument::saved, this, &UndoHistory::caseSaved);
}

void UndoHistory::recordStep(int index)
{
    if (!m_snapshot)
        return;
    CaseChange change = m_snapshot->update(m_document.store());
    // What a calculation or a printout writes on its own is written again by the next one: no
    // step of the user's.
    if (!change.isMadeByUser())
        return;
    const PageScreen &pages = m_window.pages();
    if (index >= 0)
        change.nameAfter(pages.currentPage(), pages.currentCopy(), index);
    m_stack.push(new UndoStep(m_document, std::move(change)));
}

void UndoHistory::followWithoutStep()
{
    if (m_snapshot)
        m_snapshot->update(m_document.store());
}

void UndoHistory::absorb()
{
    if (m_snapshot && m_snapshot->update(m_document.store()).isMadeByUser())
        m_stack.resetClean();
}

void UndoHistory::caseReplaced()
{
    m_snapshot.reset();
    m_stack.clear();
}

void UndoHistory::caseCalculated()
{
    if (m_snapshot)
        return;
    // The case New or Open brought, calculated: the stack starts here. A case that opens
    // changed (recovered, or read only in part) is not what its file holds.
    m_snapshot.emplace(m_document.store());
    if (m_document.isModified())
        m_stack.resetClean();
    else
        m_stack.setClean();
}

void UndoHistory::caseSaved()
{
    // What saving stored from the screen is part of what the file now holds.
    if (m_snapshot)
        m_snapshot->update(m_document.store());
    m_stack.setClean();
}

void UndoHistory::undo()
{
    step(true);
}

void UndoHistory::redo()
{
    step(false);
}

bool UndoHistory::storeWhatIsShown()
{
    if (TfrmWorksheet *window = openWorksheet())
        return !window->WorksheetNeedsUpdating || window->SaveEntry();
    m_window.pages().Components2Answers();
    return true;
}

void UndoHistory::step(bool undo)
{
    if (!m_snapshot || !storeWhatIsShown())
        return;
    absorb();
    if (undo ? !m_stack.canUndo() : !m_stack.canRedo())
        return;
    const int index = undo ? m_stack.index() - 1 : m_stack.index();
    const auto *step = static_cast<const UndoStep *>(m_stack.command(index));
    const ChangePlace place = step->change().place(undo);
    if (undo)
        m_stack.undo();
    else
        m_stack.redo();
    refresh(place);
    // The case as it is now is where the next step starts.
    m_snapshot->update(m_document.store());
    m_document.setModified(!m_stack.isClean());
    m_document.noteAnswersChanged();
    show(place);
}

void UndoHistory::refresh(const ChangePlace &place)
{
    if (TfrmWorksheet *window = openWorksheet()) {
        const bool there = place.kind == ChangePlace::Kind::Worksheet
            && place.worksheet == window->design().kind;
        window->ReloadStringGrid(there ? place.row : window->selectedRow());
    }
    // The page on screen still shows the values before the step: it is refilled, not stored.
    m_window.pages().CompleteCalculation(false);
}

void UndoHistory::show(const ChangePlace &place)
{
    switch (place.kind) {
    case ChangePlace::Kind::None:
        return;
    case ChangePlace::Kind::Worksheet:
        // An open worksheet window shows its rows already; another worksheet's step waits
        // until that window is closed.
        if (!openWorksheet())
            DisplayWorksheet(
                place.worksheet, m_worksheets, m_window.dialogParent(), QString(), place.row);
        return;
    case ChangePlace::Kind::Answer:
        break;
    }
    if (openWorksheet())
        return;
    PageScreen &pages = m_window.pages();
    int tag = PageTag(place.page, place.copy);
    const CopyCounter counter = PageAt(place.page).counter;
    if (counter != CopyCounter::None) {
        // A copy no longer in use is not shown: the last one in use is, or the case's first
        // page when the form has none left.
        const int inUse = m_document.store().counter(counter);
        if (inUse == 0 && PageAt(place.page).kind == PageKind::MultiCopy)
            tag = 0;
        else
            tag = PageTag(place.page, std::clamp(place.copy, 0, std::max(0, inUse - 1)));
    }
    if (tag != PageTag(pages.currentPage(), pages.currentCopy()))
        pages.DisplayAPage(tag);
    if (place.index >= 0 && TagPage(tag) == place.page)
        pages.FocusAnswerField(place.index);
}

TfrmWorksheet *UndoHistory::openWorksheet() const
{
    auto *window = m_window.dialogParent()->findChild<TfrmWorksheet *>(
        QString(), Qt::FindDirectChildrenOnly);
    return window && !window->hasClosed() ? window : nullptr;
}

} // namespace Tolvane5
