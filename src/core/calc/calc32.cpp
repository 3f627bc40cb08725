// Confidential personal information: one sheet per person, numbered.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

void CalcCPID(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 32, copy);
    page.writeCaption(context.G);
    // The box for filing apart is always set to X.
    page.write(Page32::FiledApart, QStringLiteral("X"));
    page.writeGuarded(Page32::Filer, ClientNames(context.G));
    // Sheets count from 1: copy 0 prints as sheet 1 of NoOfCPID.
    page.writeGuarded(Page32::SheetNumber, QString::number(copy + 1));
    page.writeGuarded(Page32::SheetCount, QString::number(context.store.NoOfCPID()));
}

} // namespace Tolvane5
