#pragma once

#include <QByteArray>

namespace Tolvane5 {

class PageScreen;
class TAnswer;

// The case as Save would write it at this moment: its answers, with what the fields of the shown
// page hold before they are left. The answers themselves stay as they were: storing a field is
// the business of leaving it.
QByteArray ClientFileWithShownPage(TAnswer &store, PageScreen &pages);

} // namespace Tolvane5
