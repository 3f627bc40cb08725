// The properties of the client file target: what the reader reports of any bytes, what the writer
// makes of what it read, and what the reader says of a written file cut short.
#include "fuzzchecks.h"

#include "answers/answerstore.h"
#include "answers/casedata.h"
#include "casedifference.h"
#include "clientfile/clientfile.h"
#include "clientfile/clientfilelayout.h"
#include "clientfile/textlimits.h"
#include "convert/textcodec.h"
#include "silentreports.h"
#include "worksheets/worksheets.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace Tolvane5 {

namespace {

constexpr quint16 kUnreadableFile = 33010;
constexpr quint16 kWrongVersion = 33020;
constexpr quint16 kIncompleteFile = 33030;
constexpr quint16 kShortenedFile = 33040;

// Puts a store back to what a freshly created one holds, in the time its last case took: the
// copies handed out since, and what else the reader sets.
void resetStore(TAnswer &store)
{
    store.PAnsw->resetCopiesHandedOut();
    store.PAnsw->PgCt.fill(0);
    for (const CopyCounter counter : kSavedCopyCounters)
        store.counter(counter) = 0;
    store.VersionNo = kVersionNo;
    store.ErrFlag = false;
    Worksheets &grids = store.worksheets();
    for (const WorksheetGrid *grid : {&grids.ASchedList, &grids.KSchedList, &grids.TSchedList}) {
        if (grid->rowCount() != 1 || !grid->row(0).join(QString()).isEmpty()) {
            grids.clearToOneEmptyRow();
            break;
        }
    }
}

QString codesText(const QList<quint16> &codes)
{
    QStringList texts;
    for (const quint16 code : codes)
        texts.append(QString::number(code));
    return QStringLiteral("(%1)").arg(texts.join(u", "));
}

// Reads a client file's bytes into `store` as Open does. `fault` gets what is wrong with the
// reports: a refusal makes one (33010 or 33020), a file read whole none, a file read in part one
// for its missing end (33030) and then one for what was cut (33040).
ClientFileOpenResult readReported(const QByteArray &bytes, TAnswer &store, QString &fault)
{
    SilentReports reports;
    const ClientFileOpenResult result = ReadClientFileText(DecodeFileText(bytes), store);
    QList<quint16> expected;
    if (!result.missing.isEmpty())
        expected.append(kIncompleteFile);
    if (!result.shortened.isEmpty())
        expected.append(kShortenedFile);
    const QList<quint16> &codes = reports.codes();
    const bool refusal
        = codes.size() == 1 && (codes.front() == kUnreadableFile || codes.front() == kWrongVersion);
    if (result.read ? codes != expected : !refusal)
        fault = QStringLiteral("the reader gave %1 after the reports %2")
                    .arg(result.read ? QStringLiteral("true") : QStringLiteral("false"),
                        codesText(codes));
    return result;
}

// The lines a client file of this store has: the head, each copy block, the three sections.
qint64 expectedLineCount(const TAnswer &store)
{
    qint64 lines = 47;
    for (int page = 0; page < PageCount; ++page) {
        if (store.PgCt(page) >= 0)
            lines += qint64(std::min(store.PgCt(page), LastCopy) + 1)
                * (1 + 2 * qint64(AnswerCount(page)));
    }
    const Worksheets &grids = store.worksheets();
    return lines + 15 + 4 * grids.ASchedList.rowCount() + 13 * grids.KSchedList.rowCount()
        + 4 * grids.TSchedList.rowCount();
}

// A written file cut short never reads as whole: it is refused or read in part with its missing
// end reported. `seed` picks the cut: the file without its last line, the least a cut can take,
// or the file cut anywhere before that. `store` is fresh and left so.
QString cutFault(const QByteArray &written, TAnswer &store, std::size_t seed)
{
    // The last line begins behind the line end before the file's final one.
    const qsizetype lastLine = written.lastIndexOf("\r\n", written.size() - 3) + 2;
    const qsizetype cut = seed % 2 == 0 ? lastLine : qsizetype(seed / 2 % std::size_t(lastLine));
    QString fault;
    const ClientFileOpenResult result = readReported(written.first(cut), store, fault);
    resetStore(store);
    if (fault.isEmpty() && result.read && result.missing.isEmpty())
        fault = QStringLiteral("it read as whole");
    if (fault.isEmpty())
        return {};
    return QStringLiteral("the written file cut to %1 of its %2 bytes: %3")
        .arg(cut)
        .arg(written.size())
        .arg(fault);
}

// What the writer makes of `first` reads back into the fresh store `second` without a report, to
// the same case, in the lines the layout gives and no larger than the reader takes from a disk;
// and cut short, it is never read as whole.
QString roundTripFault(TAnswer &first, TAnswer &second, std::size_t seed)
{
    const QByteArray written = WriteClientFile(first);
    const qint64 lines = expectedLineCount(first);
    if (written.count('\n') != lines || written.count('\r') != lines
        || written.count("\r\n") != lines)
        return QStringLiteral("the written file has %1 line ends, not %2")
            .arg(written.count('\n'))
            .arg(lines);
    if (written.size() > LargestClientFileSize())
        return QStringLiteral("the written file has %1 bytes, more than the reader takes")
            .arg(written.size());

    QString fault;
    const ClientFileOpenResult result = readReported(written, second, fault);
    if (!fault.isEmpty() || !result.whole())
        return QStringLiteral("the written file was not read whole: %1%2%3")
            .arg(fault, result.missing, result.shortened);
    const QString difference = CaseDifference(first, second);
    if (!difference.isEmpty())
        return QStringLiteral("the written file reads back differently: ") + difference;
    if (WriteClientFile(second) != written)
        return QStringLiteral("writing the case again gives other bytes");
    resetStore(second);
    return cutFault(written, second, seed);
}

// What the writer makes of a store depends on its counts, its copies in use and its worksheets
// alone, and what the reader makes of that file on nothing else.
std::size_t storeHash(const TAnswer &store)
{
    std::size_t hash = 0;
    for (const CopyCounter counter : kSavedCopyCounters)
        hash = qHashMulti(hash, store.counter(counter));
    for (int page = 0; page < PageCount; ++page) {
        hash = qHashMulti(hash, store.PgCt(page));
        for (int copy = 0; copy <= std::min(store.PgCt(page), LastCopy); ++copy) {
            for (const Answer &answer : store.Page(page, copy))
                hash = qHashMulti(hash, answer.text, answer.obj.OvRide);
        }
    }
    const Worksheets &grids = store.worksheets();
    for (const WorksheetGrid *grid : {&grids.ASchedList, &grids.KSchedList, &grids.TSchedList}) {
        hash = qHashMulti(hash, grid->rowCount());
        for (int row = 0; row < grid->rowCount(); ++row)
            hash = qHashMulti(hash, grid->row(row));
    }
    return hash;
}

// The round trip of a store, once for each store: the writer and the reader are deterministic,
// so a store met again (most mutations that break a file's head, or change what the reader
// skips, give one) round-trips as it did, cut where its first input picked.
QString roundTripOnceFault(TAnswer &first, TAnswer &second, std::size_t seed)
{
    constexpr qsizetype kMostRemembered = 1 << 20;
    static QSet<std::size_t> held;
    const std::size_t hash = storeHash(first);
    if (held.contains(hash))
        return {};
    const QString fault = roundTripFault(first, second, seed);
    if (fault.isEmpty()) {
        if (held.size() == kMostRemembered)
            held.clear();
        held.insert(hash);
    }
    return fault;
}

// The copies the reader filled stay in the store's counts; those it never handed out, after the
// end of a file cut off, are as the store created them and round-trip as the copies of the
// empty stores below do. So a file of a few hundred bytes that announces every copy costs what
// it holds, not 404,000 answers. `everyCopy`: the file was read, and not cut off, so every copy
// of its counts must have been filled.
QString keepCopiesRead(TAnswer &store, bool everyCopy)
{
    for (int page = 0; page < PageCount; ++page) {
        const int filled = store.PAnsw->highestCopyHandedOut(page);
        if (everyCopy && filled < store.PgCt(page))
            return QStringLiteral("page %1 has %2 copies and only %3 were read")
                .arg(page)
                .arg(store.PgCt(page) + 1)
                .arg(filled + 1);
        store.PgCt(page) = std::min(store.PgCt(page), filled);
    }
    return {};
}

// Stores whose copies hold what a freshly created store holds round-trip: the store as created,
// and one with every copy of every page in use. It holds for every input alike, so it is checked
// once.
QString emptyStoresFault()
{
    CaseData first;
    CaseData second;
    QString fault = roundTripFault(first.store(), second.store(), 0);
    if (fault.isEmpty()) {
        resetStore(second.store());
        first.store().PAnsw->PgCt.fill(LastCopy);
        for (const CopyCounter counter : kSavedCopyCounters)
            first.store().counter(counter) = LastCopy;
        fault = roundTripFault(first.store(), second.store(), 0);
    }
    return fault.isEmpty() ? fault : QStringLiteral("a store of empty copies: ") + fault;
}

} // namespace

QString CheckClientFileInput(QByteArrayView bytes, TAnswer &first, TAnswer &second)
{
    static const QString emptyFault = emptyStoresFault();
    QString fault = emptyFault;
    if (fault.isEmpty()) {
        const ClientFileOpenResult result = readReported(bytes.toByteArray(), first, fault);
        if (fault.isEmpty())
            fault = keepCopiesRead(first, result.read && result.missing.isEmpty());
        if (fault.isEmpty())
            fault = roundTripOnceFault(first, second, qHash(bytes));
    }
    resetStore(first);
    resetStore(second);
    return fault;
}

} // namespace Tolvane5
