/*
 * Reads the PDF/A identification out of an XMP packet and builds a whole XMP packet from document
 * properties, using Qt's XML stream reader and writer. The writer nests one rdf:Description per
 * schema inside rdf:RDF and x:xmpmeta, leaves out every optional property whose text is empty, and
 * wraps the body in xpacket processing instructions. The reader walks every start element and
 * takes pdfaid part and conformance from either element or attribute form; when both appear, the
 * later one wins.
 */
#include "xmpmetadata.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Tolvane5 {

namespace {

// The reader compares namespace URIs as exact strings, so a packet that uses any other URI for the
// pdfaid schema gives an empty identification.
const QString kRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString kPdfaId = QStringLiteral("http://www.aiim.org/pdfa/ns/id/");
const QString kDublinCore = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kXmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
const QString kPdf = QStringLiteral("http://ns.adobe.com/pdf/1.3/");

// One rdf:Description per schema, as PDF/A validators expect them.
void StartDescription(QXmlStreamWriter &xml, const QString &prefix, const QString &uri)
{
    xml.writeStartElement(kRdf, QStringLiteral("Description"));
    xml.writeNamespace(uri, prefix);
    // An empty rdf:about makes each description speak of the containing PDF itself, and every
    // description carries the same one.
    xml.writeAttribute(kRdf, QStringLiteral("about"), QString());
}

// A language alternative (dc:title, dc:description) with its default text.
void WriteAlternative(QXmlStreamWriter &xml, const QString &name, const QString &text)
{
    xml.writeStartElement(kDublinCore, name);
    xml.writeStartElement(kRdf, QStringLiteral("Alt"));
    xml.writeStartElement(kRdf, QStringLiteral("li"));
    // The xml prefix is predefined in XML, so this attribute needs no namespace declaration.
    xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// An empty value is left out entirely instead of being written as an empty element.
void WriteIfAny(QXmlStreamWriter &xml, const QString &uri, const QString &name, const QString &text)
{
    if (!text.isEmpty())
        xml.writeTextElement(uri, name, text);
}

} // namespace

PdfaIdentification ReadPdfaIdentification(const QByteArray &xmp)
{
    PdfaIdentification found;
    QXmlStreamReader xml(xmp);
    // atEnd also turns true on a parse error, so a malformed packet returns whatever was found
    // before the error.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.namespaceUri() == kPdfaId) {
            const QString name = xml.name().toString();
            // readElementText moves the reader to the element's end tag, which is why the loop
            // continues straight away; trimming drops the whitespace an indenting writer leaves
            // around the text.
            const QString text = xml.readElementText().trimmed();
            if (name == QLatin1String("part"))
                found.part = text;
            else if (name == QLatin1String("conformance"))
                found.conformance = text;
            continue;
        }
        // The attribute form, as in pdfaid:part="2" on an rdf:Description, is checked on every
        // element outside the pdfaid namespace.
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            if (attribute.namespaceUri() != kPdfaId)
                continue;
            if (attribute.name() == QLatin1String("part"))
                found.part = attribute.value().toString().trimmed();
            else if (attribute.name() == QLatin1String("conformance"))
                found.conformance = attribute.value().toString().trimmed();
        }
    }
    // Fields never found stay empty, and an empty part is what MakeXmpPacket reads as no PDF/A
    // claim.
    return found;
}

QByteArray MakeXmpPacket(const XmpProperties &properties)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.setAutoFormatting(true);
    // Declared before the elements that use them, so the writer keeps the usual prefixes.
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeNamespace(kRdf, QStringLiteral("rdf"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xml.writeStartElement(kRdf, QStringLiteral("RDF"));

    const PdfaIdentification &pdfa = properties.pdfaIdentification;
    // Without a part no pdfaid description is written, even when a conformance is set.
    if (!pdfa.part.isEmpty()) {
        StartDescription(xml, QStringLiteral("pdfaid"), kPdfaId);
        xml.writeTextElement(kPdfaId, QStringLiteral("part"), pdfa.part);
        WriteIfAny(xml, kPdfaId, QStringLiteral("conformance"), pdfa.conformance);
        xml.writeEndElement();
    }

    StartDescription(xml, QStringLiteral("dc"), kDublinCore);
    // dc:format is always written, so the Dublin Core description is never empty.
    xml.writeTextElement(kDublinCore, QStringLiteral("format"), QStringLiteral("application/pdf"));
    if (!properties.title.isEmpty())
        WriteAlternative(xml, QStringLiteral("title"), properties.title);
    if (!properties.subject.isEmpty())
        WriteAlternative(xml, QStringLiteral("description"), properties.subject);
    if (!properties.author.isEmpty()) {
        xml.writeStartElement(kDublinCore, QStringLiteral("creator"));
        xml.writeStartElement(kRdf, QStringLiteral("Seq"));
        xml.writeTextElement(kRdf, QStringLiteral("li"), properties.author);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();

    StartDescription(xml, QStringLiteral("xmp"), kXmp);
    WriteIfAny(xml, kXmp, QStringLiteral("CreatorTool"), properties.creator);
    // Converting to a fixed offset equal to the value's own makes the ISO text state that offset
    // whatever time spec the value had; both dates get the same text.
    if (properties.created.isValid()) {
        const QString date = properties.created.toOffsetFromUtc(properties.created.offsetFromUtc())
                                 .toString(Qt::ISODate);
        xml.writeTextElement(kXmp, QStringLiteral("CreateDate"), date);
        xml.writeTextElement(kXmp, QStringLiteral("ModifyDate"), date);
    }
    xml.writeEndElement();

    StartDescription(xml, QStringLiteral("pdf"), kPdf);
    WriteIfAny(xml, kPdf, QStringLiteral("Producer"), properties.producer);
    WriteIfAny(xml, kPdf, QStringLiteral("Keywords"), properties.keywords);
    xml.writeEndElement();

    xml.writeEndElement(); // rdf:RDF
    xml.writeEndElement(); // x:xmpmeta

    // The packet wrapper lets a program edit the metadata in place; its begin attribute is the
    // byte order mark.
    return QByteArrayLiteral("<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n")
        + body + QByteArrayLiteral("\n<?xpacket end=\"w\"?>");
}

} // namespace Tolvane5
