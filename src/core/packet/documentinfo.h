#pragma once

#include "pdf/pdfjoin.h"

#include <QString>

namespace Tolvane5 {

// The RTF document `document` with an \info group that gives its title, subject and author, which
// the word processor carries into the properties of the PDF file it makes. The group stands at
// the end of the header, before the body marker.
QString WithDocumentInfo(const QString &document, const PdfProperties &properties);

} // namespace Tolvane5
