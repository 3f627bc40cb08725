/*
 * Wraps one CaseChange as an undo command that applies it to the document's store. The first redo,
 * which QUndoStack::push makes, is skipped.
 */
#include "undostep.h"

#include "case/casedocument.h"

namespace Tolvane5 {

UndoStep::UndoStep(CaseDocument &document, CaseChange change)
    : m_document(document)
    , m_change(std::move(change))
{
    setText(m_change.name());
}

void UndoStep::undo()
{
    m_change.undo(m_document.store());
}

void UndoStep::redo()
{
    if (m_recorded) {
        m_recorded = false;
        return;
    }
    m_change.redo(m_document.store());
}

} // namespace Tolvane5
