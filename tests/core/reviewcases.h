#pragma once

#include "calccase.h"
#include "review/finding.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace Tolvane5 {

struct PrintBox;

// Small cases for the tests of the review, each clean as it comes for the papers it fills: a
// test breaks one thing and mends it again.

// The day the tests review on, so that dates in the future stay in the future.
inline const QDate kReviewDay(2025, 9, 1);

// A wrongful-death case for forms 14.0 to 14.4, the fee papers and the retainer: a settlement of
// 100,000.00 less attorney fees of 25,000.00 (a quarter) and funeral expenses of 5,000.00, net
// 70,000.00 for two next of kin (row 0: 60,000.00, row 1: 10,000.00), and 2.00 hours at 200.00.
void BuildWrongfulDeathCase(CalcCase &c);
// A minor's settlement for forms 22.0 to 22.4: 20,000.00 less medical expenses of 2,000.00 and
// attorney fees of 5,000.00, net 13,000.00 deposited in one bank; the minor nine years old on
// the application date, 05/01/2025.
void BuildMinorCase(CalcCase &c);
// An adult ward's settlement for forms 22.5 to 22.7: 30,000.00 less attorney fees of 10,000.00,
// net 20,000.00 paid to the guardian.
void BuildAdultWardCase(CalcCase &c);

// Every answer of the lawyer's that a paper needs on that page copy (always, or while a box is
// ticked), filled in with a text of its kind (a date, an amount of 1.00, a few words).
void FillNeededAnswers(CalcCase &c, int page, int copy = 0);

// The papers of the print selection by the names --forms takes.
QList<const PrintBox *> Papers(const QStringList &names);

// Calculates the case and reviews the papers named, on kReviewDay.
QList<Finding> ReviewOf(CalcCase &c, const QStringList &papers);

// "must 1:0:5 ...": a finding as a test failure names it.
QString Described(const Finding &finding);
QString Described(const QList<Finding> &findings);

} // namespace Tolvane5
