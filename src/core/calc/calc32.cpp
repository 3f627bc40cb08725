// Confidential personal information: one sheet per person, numbered.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

void CalcCPID(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 32, copy);
    page.writeCaption(context.G);
    page.write(54, QStringLiteral("X"));
    page.writeGuarded(55, ClientNames(context.G));
    page.writeGuarded(57, QString::number(copy + 1));
    page.writeGuarded(58, QString::number(context.store.NoOfCPID));
}
