#pragma once

#include "case/casechange.h"

#include <QUndoCommand>

namespace Tolvane5 {

class CaseDocument;

// One step of the case's undo stack: what a command changed, put back and done again in the
// case's store. The step is recorded after its command ran, so its first redo has nothing to do.
class UndoStep : public QUndoCommand
{
public:
    UndoStep(CaseDocument &document, CaseChange change);

    const CaseChange &change() const { return m_change; }

    void undo() override;
    void redo() override;

private:
    CaseDocument &m_document;
    CaseChange m_change;
    bool m_recorded = true; // done by its command, not yet undone
};

} // namespace Tolvane5
