#pragma once

#include "answerstore.h"
#include "worksheets/worksheets.h"

#include <memory>

namespace Tolvane5 {

// One case: the answer store and the worksheet grids beside it. New and Open replace the store
// whole; the old one goes before the new one is created.
class CaseData
{
public:
    CaseData() { renew(); }

    void renew()
    {
        m_store.reset();
        m_store = std::make_unique<TAnswer>(m_worksheets);
    }

    TAnswer &store() { return *m_store; }
    const TAnswer &store() const { return *m_store; }
    Worksheets &worksheets() { return m_worksheets; }

private:
    Worksheets m_worksheets;
    std::unique_ptr<TAnswer> m_store;
};

} // namespace Tolvane5
