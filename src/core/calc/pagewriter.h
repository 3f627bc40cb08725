#pragma once

#include "answers/answernames.h"
#include "answers/answerstore.h"

#include <QString>

namespace Tolvane5 {

// The answers of one page copy as a calculation writes them: plain writes, guarded writes that
// leave an overridden answer alone, amounts as Float2Dollar texts, and the caption. Calculations
// name the answers as the answer maps do (answernames.h: Page01::TotalSettlement).
class PageWriter
{
public:
    PageWriter(TAnswer &store, int page, int copy = 0);

    const QString &text(int index) const { return m_answers.text(index); }
    bool isChecked(int index) const { return text(index) == u"X"; }
    bool isOverridden(int index) const { return m_answers.ovRide(index); }

    void write(int index, const QString &text) const { m_answers.setText(index, text); }
    // Leaves an overridden answer alone, and keeps what it would have written beside the store
    // (TAnswer::CalculatedBehindOverrides).
    void writeGuarded(int index, const QString &text) const;
    void writeAmount(int index, double amount) const;
    void writeAmountGuarded(int index, double amount) const;
    // A count or a sheet number: a plain decimal integer.
    void writeNumber(int index, int number) const;

    // Empties answers first to last, both included.
    void clear(int first, int last) const;
    void clearGuarded(int first, int last) const;

    // The court caption: the county, the case number, the name in the caption and the matter of
    // the general information, in upper case; never guarded.
    void writeCaption(const AnswerList &g) const;

    int page() const { return m_answers.page(); }
    int copy() const { return m_answers.copy(); }

private:
    TAnswer *m_store;
    AnswerList m_answers;
};

} // namespace Tolvane5
