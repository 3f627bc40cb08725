#pragma once

#include <QDeadlineTimer>

namespace Tolvane5 {

// How long one conversion may take before LibreOffice counts as hung and is ended: a minute to
// start and read the document, and 0.4 s for each page (a busy two-core machine needs some
// 0.12 s a page). `fixedMs`, when above 0, is the limit instead.
inline QDeadlineTimer ConversionDeadline(int pages, int fixedMs)
{
    return QDeadlineTimer(fixedMs > 0 ? qint64(fixedMs) : 60'000 + 400 * qint64(pages));
}

} // namespace Tolvane5
