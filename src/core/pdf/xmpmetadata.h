#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Tolvane5 {

// Which PDF/A a file claims to be: part "2" and conformance "B" for PDF/A-2b. Empty for a file
// that claims none.
struct PdfaIdentification
{
    QString part;
    QString conformance;
};

// What the XMP metadata of a PDF file says; PDF/A requires it to match the Info dictionary.
struct XmpProperties
{
    QString title;
    QString subject;
    QString author;
    QString creator;
    QString producer;
    QString keywords;
    QDateTime created;
    PdfaIdentification pdfaIdentification;
};

// The PDF/A identification of an XMP packet, in either form XMP allows (element or attribute).
PdfaIdentification ReadPdfaIdentification(const QByteArray &xmp);

// A complete XMP packet, UTF-8, that says `properties`.
QByteArray MakeXmpPacket(const XmpProperties &properties);

} // namespace Tolvane5
