/*
 * Test helpers for calculation cases: they fill an answer store and its worksheet grids, then
 * compare snapshots of the store. The CalcCase setters write answer text by page, index and copy,
 * and can also set or clear the override flag. The row helpers fill a lone empty row in place
 * before appending, and return the row for further cells. TakeSnapshot flattens the store in a
 * fixed order, and FirstDifference walks two snapshots in that same order to name the first
 * mismatch.
 */
#include "calccase.h"

#include "answers/answerfields.h"

namespace Tolvane5 {

void CalcCase::set(int page, int index, const QString &text, int copy)
{
    store().Page(page, copy).setText(index, text);
}

void CalcCase::overrideAnswer(int page, int index, const QString &text, int copy)
{
    // The text and the override flag are both set on the answer list for this page and copy.
    const AnswerList answers = store().Page(page, copy);
    answers.setText(index, text);
    answers.setOvRide(index, true);
}

void CalcCase::cancelOverride(int page, int index, int copy)
{
    store().Page(page, copy).setOvRide(index, false);
}

int CalcCase::appendRow(WorksheetGrid &grid)
{
    // A grid whose only row is empty gets filled in place, so the first entry lands at row 0 and
    // the next call appends row 1.
    if (grid.rowCount() == 1 && grid.rowIsEmpty(0))
        return 0;
    grid.appendRow();
    return grid.rowCount() - 1;
}

int CalcCase::addKin(const QString &name, std::initializer_list<int> marks, const QString &amount)
{
    WorksheetGrid &kin = grids().KSchedList;
    const int row = appendRow(kin);
    kin.setCell(KinColumn::Name, row, name);
    // Every column listed in marks gets an "X" in this row, and an empty list marks none.
    for (const int column : marks)
        kin.setCell(column, row, QStringLiteral("X"));
    kin.setCell(KinColumn::Amount, row, amount);
    return row;
}

void CalcCase::addPersons(int count, std::initializer_list<int> marks, int first)
{
    WorksheetGrid &kin = grids().KSchedList;
    // Persons are numbered from first to first + count - 1, so count 3 with first 2 adds persons
    // 2, 3 and 4, and count 0 adds nothing.
    for (int k = first; k < first + count; ++k) {
        const int row = addKin(Person::name(k), marks, Person::amount(k));
        kin.setCell(KinColumn::Address, row, Person::street(k));
        kin.setCell(KinColumn::City, row, Person::city(k));
        kin.setCell(KinColumn::Relationship, row, Person::relationship(k));
        kin.setCell(KinColumn::BirthDate, row, Person::birthDate(k));
    }
}

int CalcCase::addAccounting(const QString &description, const QString &wrongfulDeath,
    const QString &minors, const QString &amount)
{
    WorksheetGrid &accounting = grids().ASchedList;
    const int row = appendRow(accounting);
    accounting.setCell(AccountingColumn::Description, row, description);
    accounting.setCell(AccountingColumn::WrongfulDeathCategory, row, wrongfulDeath);
    accounting.setCell(AccountingColumn::MinorsCategory, row, minors);
    accounting.setCell(AccountingColumn::Amount, row, amount);
    return row;
}

int CalcCase::addTime(
    const QString &description, const QString &date, const QString &hours, const QString &rate)
{
    WorksheetGrid &time = grids().TSchedList;
    const int row = appendRow(time);
    time.setCell(TimeColumn::Description, row, description);
    time.setCell(TimeColumn::Date, row, date);
    time.setCell(TimeColumn::Hours, row, hours);
    time.setCell(TimeColumn::HourlyRate, row, rate);
    return row;
}

QString LinesOfText(const QString &label, int lines)
{
    QStringList paragraphs;
    for (int line = 1; line <= lines; ++line)
        paragraphs.append(QStringLiteral("%1 line %2").arg(label).arg(line));
    return paragraphs.join(QStringLiteral(" | "));
}

StoreSnapshot TakeSnapshot(const TAnswer &store)
{
    StoreSnapshot snapshot;
    // Page counts are stored per page, while texts and flags are stored in page, copy and answer
    // order, which FirstDifference replays.
    for (int page = 0; page < PageCount; ++page) {
        snapshot.pageCounts.append(store.PgCt(page));
        for (int copy = 0; copy < CopyCount; ++copy) {
            for (const Answer &answer : store.Page(page, copy)) {
                snapshot.texts.append(answer.text);
                snapshot.flags.append(answer.obj.OvRide);
            }
        }
    }
    for (const NamedCopyCounter &named : kCopyCounters)
        snapshot.counters.append(store.counter(named.counter));
    for (const NamedTotal &total : kTotalFields)
        snapshot.totals.append(store.*total.field);
    return snapshot;
}

QString FirstDifference(const StoreSnapshot &before, const StoreSnapshot &after)
{
    // The value at is a running position in the flat texts and flags, so AnswerCount(page) must
    // match the answers TakeSnapshot iterated.
    qsizetype at = 0;
    for (int page = 0; page < PageCount; ++page) {
        if (before.pageCounts.at(page) != after.pageCounts.at(page))
            return QStringLiteral("PgCt[%1]").arg(page);
        for (int copy = 0; copy < CopyCount; ++copy) {
            for (int index = 0; index < AnswerCount(page); ++index, ++at) {
                if (before.texts.at(at) != after.texts.at(at)
                    || before.flags.at(at) != after.flags.at(at))
                    return QStringLiteral("page %1 copy %2 answer %3: \"%4\" became \"%5\"")
                        .arg(page)
                        .arg(copy)
                        .arg(index)
                        .arg(before.texts.at(at), after.texts.at(at));
            }
        }
    }
    // Counters and totals are checked only once all answers match, and each is reported by the
    // name at the same table position.
    for (qsizetype i = 0; i < before.counters.size(); ++i) {
        if (before.counters.at(i) != after.counters.at(i))
            return QString::fromUtf16(kCopyCounters.at(std::size_t(i)).name);
    }
    for (qsizetype i = 0; i < before.totals.size(); ++i) {
        if (before.totals.at(i) != after.totals.at(i))
            return QString::fromUtf16(kTotalFields.at(std::size_t(i)).name);
    }
    // An empty string means the snapshots match.
    return {};
}

} // namespace Tolvane5
