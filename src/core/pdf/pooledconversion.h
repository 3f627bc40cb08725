#pragma once

#include "documents/pdfconversion.h"
#include "rtfchunks.h"
#include "warmconverter.h"

#include <QString>

namespace Tolvane5 {

// Converts the document in `chunks` to the PDF file `pdfPath` on the warm converters of the
// pool: a document in parts is converted on both converters at once, each taking the next part
// when it is free, and the parts are joined in their order. The PDF file is saved by the rules
// of SaveFile. Unavailable when no warm LibreOffice can be had.
ConversionResult ConvertOnConverters(
    const RtfChunks &chunks, const QString &pdfPath, const PdfOptions &options);

} // namespace Tolvane5
