#pragma once

#include "money.h"

#include <QList>
#include <QString>

namespace Tolvane5 {

class TAnswer;

// The money of a calculated case at a glance, as the papers print it (whole cents): what a panel
// beside the page shows after every calculation.

struct CategoryFigure
{
    QString category; // the accounting category, e.g. "Funeral/Burial Exps"
    Cents amount;
};

struct ClaimFigures
{
    Cents gross = 0;
    QList<CategoryFigure> deductions; // every deduction category of the claim, in worksheet order
    Cents net = 0;
};

struct CaseFigures
{
    ClaimFigures wrongfulDeath;
    Cents wrongfulDeathAllocation = 0;
    Cents survivalAllocation = 0;
    Cents allocated = 0; // the shares of the next of kin and the survival claimants added
    Cents unallocated = 0; // the wrongful-death net less what is allocated; not zero is a fault
    ClaimFigures minorsAndWards; // the claim of a minor or an adult ward
    double hours = 0;
    Cents timeValue = 0; // hours times hourly rate, the fee the application asks for
};

CaseFigures FiguresOf(const TAnswer &store);

} // namespace Tolvane5
