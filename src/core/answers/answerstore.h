#pragma once

#include "version/version.h"

#include "pagecatalogue.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tolvane5 {

struct Worksheets;

// The override flag of one answer: a calculation leaves an overridden answer's text alone.
struct TAObj
{
    bool OvRide = false;
};

// One answer: its text and its own flag object, held by value inside its list.
struct Answer
{
    QString text;
    TAObj obj;
};

// An answer index outside its list.
class AnswerIndexError : public std::out_of_range
{
public:
    AnswerIndexError(int page, int copy, int index);
};

// The answers of one copy of one page, indexed from 0 to LastAnswer[page]. A list is a view into
// the store; it is created whole and never resized.
class AnswerList
{
public:
    AnswerList(Answer *first, int count, int page, int copy)
        : m_first(first)
        , m_count(count)
        , m_page(page)
        , m_copy(copy)
    { }

    int count() const { return m_count; }
    int page() const { return m_page; }
    int copy() const { return m_copy; }

    // Checked access: an index outside the list throws AnswerIndexError.
    Answer &at(int index) const;
    const QString &text(int index) const { return at(index).text; }
    // A text longer than the answer may hold (LongestAnswerText) is cut to it, so that no
    // calculation or printout can make the client file grow beyond what the reader takes.
    void setText(int index, const QString &text) const;
    bool ovRide(int index) const { return at(index).obj.OvRide; }
    void setOvRide(int index, bool on) const { at(index).obj.OvRide = on; }

    Answer *begin() const { return m_first; }
    Answer *end() const { return m_first + m_count; }

private:
    Answer *m_first;
    int m_count;
    int m_page;
    int m_copy;
};

// The record of all answer lists: 40 pages x 100 copies, and per page the highest copy number
// that the client file saves.
struct RAnswer
{
    std::array<qint32, PageCount> PgCt {};

    AnswerList Page(int page, int copy);

    // Gives copy `copy` of `page` empty answers with every flag off; nothing to do for a copy
    // never handed out.
    void resetList(int page, int copy);

    // The highest copy of `page` that Page() handed out since the store was created or last
    // reset by resetCopiesHandedOut(), -1 for none: every copy above it still holds the empty
    // answers it was created with.
    int highestCopyHandedOut(int page) const { return m_highestHandedOut[std::size_t(page)]; }
    // Gives every copy that Page() handed out since the last call empty answers again. A store
    // that serves one case after another (the fuzz targets read a file into it for each input)
    // is put back in the time the last case took, not in the time of all its answers.
    void resetCopiesHandedOut();

private:
    friend class TAnswer;
    RAnswer();
    // The answers of a copy, without counting it as handed out.
    AnswerList list(int page, int copy);
    // One block holds every answer, pages outer and copies inner, so the whole store comes in one
    // allocation; offsets[p] is where copy 0 of page p begins.
    std::vector<Answer> m_answers;
    std::array<int, PageCount> m_offsets {};
    std::array<int, PageCount> m_highestHandedOut {};
};
using PAnswer = RAnswer *;

// The in-memory model of one case. Exactly one lives at a time; its owner (the main window, a
// command of the command-line program) replaces it whole for New and Open.
class TAnswer
{
public:
    // Creates an empty case and empties the worksheet grids that go with it.
    explicit TAnswer(Worksheets &worksheets);
    ~TAnswer();
    TAnswer(const TAnswer &) = delete;
    TAnswer &operator=(const TAnswer &) = delete;

    // Gives copy y of page x a fresh list. A copy number above 98 is refused: code 18012 is
    // reported and CommandAborted ends the running command.
    void CreateAPage(int x, int y);

    AnswerList Page(int page, int copy) const { return PAnsw->Page(page, copy); }
    qint32 &PgCt(int page) { return PAnsw->PgCt[std::size_t(page)]; }
    qint32 PgCt(int page) const { return PAnsw->PgCt[std::size_t(page)]; }

    // The copy counters: one array, indexed by CopyCounter (copycounters.h names them). A page
    // without a counter has none: CopyCounter::None throws std::invalid_argument.
    qint32 &counter(CopyCounter which);
    qint32 counter(CopyCounter which) const;
    // Each counter by its own name.
    qint32 &NoOfForm14_0a() { return counter(CopyCounter::NoOfForm14_0a); }
    qint32 NoOfForm14_0a() const { return counter(CopyCounter::NoOfForm14_0a); }
    qint32 &NoOfForm14_0b() { return counter(CopyCounter::NoOfForm14_0b); }
    qint32 NoOfForm14_0b() const { return counter(CopyCounter::NoOfForm14_0b); }
    qint32 &NoOfForm14_1() { return counter(CopyCounter::NoOfForm14_1); }
    qint32 NoOfForm14_1() const { return counter(CopyCounter::NoOfForm14_1); }
    qint32 &NoOfForm14_2() { return counter(CopyCounter::NoOfForm14_2); }
    qint32 NoOfForm14_2() const { return counter(CopyCounter::NoOfForm14_2); }
    qint32 &NoOfForm14_3() { return counter(CopyCounter::NoOfForm14_3); }
    qint32 NoOfForm14_3() const { return counter(CopyCounter::NoOfForm14_3); }
    qint32 &NoOfForm15_7() { return counter(CopyCounter::NoOfForm15_7); }
    qint32 NoOfForm15_7() const { return counter(CopyCounter::NoOfForm15_7); }
    qint32 &NoOfForm22_1() { return counter(CopyCounter::NoOfForm22_1); }
    qint32 NoOfForm22_1() const { return counter(CopyCounter::NoOfForm22_1); }
    qint32 &NoOfForm22_3() { return counter(CopyCounter::NoOfForm22_3); }
    qint32 NoOfForm22_3() const { return counter(CopyCounter::NoOfForm22_3); }
    qint32 &NoOfMedExps() { return counter(CopyCounter::NoOfMedExps); }
    qint32 NoOfMedExps() const { return counter(CopyCounter::NoOfMedExps); }
    qint32 &NoOfSuitExps() { return counter(CopyCounter::NoOfSuitExps); }
    qint32 NoOfSuitExps() const { return counter(CopyCounter::NoOfSuitExps); }
    qint32 &NoOfCPID() { return counter(CopyCounter::NoOfCPID); }
    qint32 NoOfCPID() const { return counter(CopyCounter::NoOfCPID); }

    Worksheets &worksheets() const { return m_worksheets; }

    // Set when a job of the store reported a problem: a calculation after its totals and page
    // counts, the client file reader, a refused copy; never cleared by the store itself.
    bool ErrFlag = false;
    PAnswer PAnsw = nullptr;
    QString ProgramName;
    double VersionNo = 0;

    // Totals of the worksheets, recomputed from zero by every calculation.
    double TtlWDSettlement = 0;
    double TtlFuneralBurial = 0;
    double TtlFiduciaryFees = 0;
    double TtlWDAttorneyFees = 0;
    double TtlWDSuitExpenses = 0;
    double TtlHospMedExps = 0;
    double TtlSubrogation = 0;
    double NetWDProceeds = 0;
    double WDAllocation = 0;
    double SCAllocation = 0;
    double TtlMCSettlement = 0;
    double TtlMCAttorneyFees = 0;
    double TtlMCSuitExpenses = 0;
    double TtlMedical = 0;
    double TtlOther = 0;
    double TtlLossOfService = 0;
    double NetMCProceeds = 0;
    double TimeServiceTotal = 0;
    double TotalHours = 0;

    // What the last calculation would have written into each overridden answer it left alone,
    // by AnswerKey: the value that the lawyer's override replaces, which the review shows.
    QHash<qint64, QString> CalculatedBehindOverrides;

private:
    std::unique_ptr<RAnswer> m_record;
    Worksheets &m_worksheets;
    std::array<qint32, CopyCounterCount> m_counters {};
};

// One answer of the whole store as a key: its page, copy and index.
inline qint64 AnswerKey(int page, int copy, int index)
{
    return qint64(PageTag(page, copy)) * 1000 + index;
}

inline constexpr const char16_t *kProgramName = u"Tolvane5 Demo";

} // namespace Tolvane5
