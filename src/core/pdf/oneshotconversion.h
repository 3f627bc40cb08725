#pragma once

#include "warmconverter.h"

#include <QDeadlineTimer>
#include <QString>

#include <atomic>

namespace Tolvane5 {

// Converts the RTF file `rtfPath` to the PDF file `pdfPath` with a LibreOffice started for this
// one document (--convert-to), in a private profile of its own. The fallback when no warm
// converter can be had. LibreOffice runs in a process group of its own, ended as a whole when
// the deadline passes, when `cancelled` is set and when this program ends.
ConversionResult ConvertOnce(const QString &rtfPath, const QString &pdfPath, bool pdfA,
    QDeadlineTimer deadline, const std::atomic_bool *cancelled);

} // namespace Tolvane5
