/*
 * Implements the answer store. RAnswer holds every answer of every page and copy in one vector,
 * AnswerList is a checked view of one copy inside it, and TAnswer owns the RAnswer with the copy
 * counters. For each page, RAnswer keeps the highest copy Page() handed out, so resetting visits
 * only copies that may hold answers.
 */
#include "answerstore.h"

#include "clientfile/textlimits.h"
#include "messages/commandaborted.h"
#include "messages/reporterror.h"
#include "worksheets/worksheets.h"

#include <algorithm>
#include <string>

namespace Tolvane5 {

AnswerIndexError::AnswerIndexError(int page, int copy, int index)
    : std::out_of_range("answer " + std::to_string(index) + " of page " + std::to_string(page)
        + " copy " + std::to_string(copy) + " is outside its list")
{ }

Answer &AnswerList::at(int index) const
{
    // Valid indexes are 0 to m_count - 1.
    if (index < 0 || index >= m_count)
        throw AnswerIndexError(m_page, m_copy, index);
    return m_first[index];
}

void AnswerList::setText(int index, const QString &text) const
{
    Answer &answer = at(index);
    // Most texts are far shorter than any limit; only a longer one is looked at.
    if (text.size() <= kLongestLineText / 3)
        answer.text = text;
    else
        answer.text = HeldText(text, LongestAnswerText(m_page, index));
}

RAnswer::RAnswer()
{
    int offset = 0;
    for (int page = 0; page < PageCount; ++page) {
        // Page p begins after all earlier pages' AnswerCount * CopyCount answers; if page 0 had 26
        // answers and CopyCount were 100, page 1 would begin at 2600.
        m_offsets[std::size_t(page)] = offset;
        offset += AnswerCount(page) * CopyCount;
    }
    m_answers.resize(std::size_t(offset));
    // -1 marks a page with no copy handed out yet.
    m_highestHandedOut.fill(-1);
}

AnswerList RAnswer::list(int page, int copy)
{
    if (page < 0 || page >= PageCount || copy < 0 || copy >= CopyCount)
        throw std::out_of_range("page " + std::to_string(page) + " copy " + std::to_string(copy)
            + " is outside the store");
    const int count = AnswerCount(page);
    // Copy c of page p starts at offset[p] + c * AnswerCount(p).
    return AnswerList(
        m_answers.data() + m_offsets[std::size_t(page)] + copy * count, count, page, copy);
}

AnswerList RAnswer::Page(int page, int copy)
{
    const AnswerList answers = list(page, copy);
    int &highest = m_highestHandedOut[std::size_t(page)];
    // max keeps the mark when a lower copy is handed out later.
    highest = std::max(highest, copy);
    return answers;
}

void RAnswer::resetList(int page, int copy)
{
    const AnswerList answers = list(page, copy);
    // A copy never handed out still holds the empty answers it was created with.
    if (copy > highestCopyHandedOut(page))
        return;
    for (Answer &answer : answers)
        answer = Answer {};
}

void RAnswer::resetCopiesHandedOut()
{
    for (int page = 0; page < PageCount; ++page) {
        for (int copy = 0; copy <= highestCopyHandedOut(page); ++copy)
            resetList(page, copy);
    }
    // Reset only after the loop, which reads the marks to know how far to go.
    m_highestHandedOut.fill(-1);
}

TAnswer::TAnswer(Worksheets &worksheets)
    : ProgramName(QString::fromUtf16(kProgramName))
    , VersionNo(kVersionNo)
    , m_record(new RAnswer)
    , m_worksheets(worksheets)
{
    PAnsw = m_record.get();
    m_worksheets.clearToOneEmptyRow();
}

TAnswer::~TAnswer() = default;

void TAnswer::CreateAPage(int x, int y)
{
    // The highest copy accepted is LastCopy - 1; ErrFlag is set and code 18012 reported before the
    // throw ends the command.
    if (y > LastCopy - 1) {
        ErrFlag = true;
        ReportError(18012);
        throw CommandAborted();
    }
    PAnsw->resetList(x, y);
}

qint32 &TAnswer::counter(CopyCounter which)
{
    if (which == CopyCounter::None)
        throw std::invalid_argument("a page without a copy counter has no count");
    return m_counters[std::size_t(CopyCounterIndex(which))];
}

qint32 TAnswer::counter(CopyCounter which) const
{
    // The const version reuses the checked one through const_cast and only reads the value.
    return const_cast<TAnswer *>(this)->counter(which);
}

} // namespace Tolvane5
