/*
 * Pushes a wait cursor onto Qt's override cursor stack and pops it, so nested busy spans unwind in
 * order.
 */
#include "busycursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace Tolvane5 {

BusyCursor::BusyCursor()
{
    ShowBusyCursor(true);
}

BusyCursor::~BusyCursor()
{
    ShowBusyCursor(false);
}

void ShowBusyCursor(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace Tolvane5
