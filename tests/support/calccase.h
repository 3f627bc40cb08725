#pragma once

#include "answers/casedata.h"
#include "calc/calculate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace Tolvane5 {

// A case for the calculation tests, built through the API: answers by page, index and copy, and
// worksheet rows added one at a time. A new case has one empty row in each worksheet; the first
// row added takes its place, as a user's first entry would.
class CalcCase
{
public:
    TAnswer &store() { return m_case.store(); }
    Worksheets &grids() { return m_case.worksheets(); }
    void calculate() { Calculate(store()); }

    QString text(int page, int index, int copy = 0) { return store().Page(page, copy).text(index); }
    bool overridden(int page, int index, int copy = 0)
    {
        return store().Page(page, copy).ovRide(index);
    }
    void set(int page, int index, const QString &text, int copy = 0);
    void check(int page, int index, int copy = 0) { set(page, index, QStringLiteral("X"), copy); }
    // The user's own text in a calculated answer, kept by guarded writes.
    void overrideAnswer(int page, int index, const QString &text, int copy = 0);
    void cancelOverride(int page, int index, int copy = 0);
    void setG(int index, const QString &text) { set(0, index, text); }

    // One person of the kin worksheet, marked "X" in each of the columns given; returns its row.
    int addKin(const QString &name, std::initializer_list<int> marks, const QString &amount = {});
    // `count` persons numbered from `first`, each with the particulars of Person(k), marked in
    // the columns given.
    void addPersons(int count, std::initializer_list<int> marks, int first = 0);
    void unmark(int row, int column) { grids().KSchedList.setCell(column, row, QString()); }

    int addAccounting(const QString &description, const QString &wrongfulDeath,
        const QString &minors, const QString &amount);
    int addTime(
        const QString &description, const QString &date, const QString &hours, const QString &rate);

private:
    int appendRow(WorksheetGrid &grid);

    CaseData m_case;
};

// The particulars the fixture gives person k: name, street, city, relationship, date of birth
// and amount, as the kin worksheet's columns hold them.
struct Person
{
    static QString name(int k) { return QStringLiteral("Person %1").arg(k); }
    static QString street(int k) { return QStringLiteral("%1 Elm Street").arg(k + 1); }
    static QString city(int k)
    {
        return QStringLiteral("Akron, Ohio 443%1").arg(k % 100, 2, 10, QLatin1Char('0'));
    }
    static QString relationship(int k)
    {
        return k % 2 ? QStringLiteral("Son") : QStringLiteral("Daughter");
    }
    static QString birthDate(int k) { return QStringLiteral("01/%1/1980").arg(k % 28 + 1); }
    static QString amount(int k) { return QStringLiteral("%1,000.00").arg(k + 1); }
};

// A description that prints as `lines` short lines (one paragraph each), named by `label`.
QString LinesOfText(const QString &label, int lines);

// Every answer of every copy, the page counts, counters and totals of a store: what a run may
// change. FirstDifference names the first place where two snapshots differ, or is empty.
struct StoreSnapshot
{
    QList<QString> texts;
    QList<bool> flags;
    QList<qint32> pageCounts;
    QList<qint32> counters;
    QList<double> totals;
};
StoreSnapshot TakeSnapshot(const TAnswer &store);
QString FirstDifference(const StoreSnapshot &before, const StoreSnapshot &after);

} // namespace Tolvane5
