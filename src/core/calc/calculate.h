#pragma once

namespace Tolvane5 {

class TAnswer;

// Recalculates the whole case in a fixed order: the totals and page counts, then every
// calculated page. The worksheets are read as the case holds them: a screen that edits them
// puts its rows into the case before it asks for a run.
//
// A run never stops for a dialog: what it reports (unreadable figures, the limits of copies)
// goes into a message log that is shown when the run ends, or by the command the run is part
// of when that command ends (messages/messagelog.h). The store's error flag says afterwards
// whether any step after the totals and page counts reported something.
void Calculate(TAnswer &store);

} // namespace Tolvane5
