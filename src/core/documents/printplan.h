#pragma once

#include "worksheetprintouts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace Tolvane5 {

class RtfDocument;
class TAnswer;

// What each box of the print selection adds to the document, in the fixed order of the
// document (which is not the order of the dialog's tabs: form 15.7 follows 14.4).

struct PrintStep
{
    enum Kind {
        Page, // copy 0 of the page
        AllCopies, // every copy in use, as the counter says
        KinWk, // the worksheet printouts
        AccountingWk,
        TimeWk,
    };
    Kind kind;
    int page = 0;
};

struct PrintBox
{
    const char16_t *name; // the check box, e.g. "cbx14_0"
    const char16_t *caption; // its text in the print selection
    int tab; // the tab of the print selection that shows it
    std::span<const PrintStep> steps;
};

// A word beside a box whose paper is easily taken for another: what it lists, and for which
// claims. Empty for most boxes.
QString PrintBoxNote(const PrintBox &box);

// The boxes in document order.
std::span<const PrintBox> PrintBoxes();

// The tabs of the print selection, in order, and the boxes of each in the order they show.
QStringList PrintSelectionTabs();
QList<const PrintBox *> PrintBoxesOfTab(int tab);

// The box of a name with or without its "cbx" prefix ("14_0", "cbx14_0"); nullptr when none.
const PrintBox *FindPrintBox(const QString &name);

// Adds the pages of the ticked boxes to the document, in document order. The case must be
// calculated, so that the copy counters are those of the current answers.
void BuildPrintDocument(TAnswer &store, RtfDocument &document,
    const QList<const PrintBox *> &ticked, const PrintoutHeading &heading);

} // namespace Tolvane5
