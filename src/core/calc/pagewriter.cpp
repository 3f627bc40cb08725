/*
 * Implements PageWriter's writes onto one page copy. Guarded writes consult the answer's override
 * flag, and amounts become Float2Dollar text before being written.
 */
#include "pagewriter.h"

#include "calccontext.h"
#include "convert/conversions.h"

namespace Tolvane5 {

PageWriter::PageWriter(TAnswer &store, int page, int copy)
    : m_store(&store)
    , m_answers(store.Page(page, copy))
{ }

void PageWriter::writeGuarded(int index, const QString &text) const
{
    // An overridden answer keeps the user's text. The calculated text is recorded under page, copy
    // and answer instead, and Calculate empties that record at the start of each run.
    if (!m_answers.ovRide(index))
        m_answers.setText(index, text);
    else
        m_store->CalculatedBehindOverrides.insert(
            AnswerKey(m_answers.page(), m_answers.copy(), index), text);
}

void PageWriter::writeAmount(int index, double amount) const
{
    write(index, Float2Dollar(amount));
}

void PageWriter::writeAmountGuarded(int index, double amount) const
{
    writeGuarded(index, Float2Dollar(amount));
}

void PageWriter::writeNumber(int index, int number) const
{
    write(index, QString::number(number));
}

void PageWriter::clear(int first, int last) const
{
    // A plain clear ignores overrides and empties overridden answers too; clearGuarded keeps them.
    for (int index = first; index <= last; ++index)
        m_answers.setText(index, QString());
}

void PageWriter::clearGuarded(int first, int last) const
{
    for (int index = first; index <= last; ++index)
        writeGuarded(index, QString());
}

void PageWriter::writeCaption(const AnswerList &g) const
{
    // The caption is written plain, so it replaces even overridden answers.
    write(Caption::CourtCounty, UpperAscii(g.text(Page00::CourtCounty)));
    write(Caption::CaseNumber, UpperAscii(g.text(Page00::CaseNumber)));
    write(Caption::CaptionName, UpperAscii(g.text(Page00::CaptionName)));
    write(Caption::CaptionMatter, UpperAscii(g.text(Page00::CaptionMatter)));
}

} // namespace Tolvane5
