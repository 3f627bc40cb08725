// qpdf 11 warns unless told that this code uses std::shared_ptr, not its old PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include "pdfjoin.h"

#include "files/savefile.h"
#include "pdf/xmpmetadata.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIODevice>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace Tolvane5 {

namespace {

// toStdString encodes as UTF-8, the encoding the qpdf string calls here take and return.
std::string Utf8(const QString &text)
{
    return text.toStdString();
}

QString FromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Hands what QPDFWriter writes to the file SaveFile opened.
class DevicePipeline : public Pipeline
{
public:
    // No next pipeline: this one ends the chain and writes straight to the device.
    explicit DevicePipeline(QIODevice &out)
        : Pipeline("save file", nullptr)
        , m_out(out)
    { }

    void write(unsigned char const *data, size_t length) override
    {
        const auto wanted = static_cast<qint64>(length);
        // A short write throws, which aborts QPDFWriter; JoinPdfFiles's catch turns the device's
        // error text into its message.
        if (m_out.write(reinterpret_cast<const char *>(data), wanted) != wanted)
            throw std::runtime_error(Utf8(m_out.errorString()));
    }

    // Nothing is buffered here, so finishing has nothing to flush.
    void finish() override { }

private:
    QIODevice &m_out;
};

// A part stays open until the joined file is written: its page contents are read from it then.
std::shared_ptr<QPDF> OpenPart(const QString &path)
{
    auto pdf = std::make_shared<QPDF>();
    // Only warnings are suppressed; a file qpdf cannot read still throws from processFile.
    pdf->setSuppressWarnings(true);
    // encodeName gives the path in the local file-name encoding that processFile expects.
    pdf->processFile(QFile::encodeName(path).constData());
    return pdf;
}

QPDFObjectHandle MakeIndirect(QPDF &pdf, QPDFObjectHandle object)
{
    // copyForeignObject accepts only indirect objects, so a direct array or dictionary is first
    // made indirect in its own file.
    return object.isIndirect() ? object : pdf.makeIndirectObject(object);
}

// The destination a named destination stands for: from the catalogue's /Dests (PDF 1.1) or its
// name tree /Names /Dests. A destination dictionary holds the array in /D.
QPDFObjectHandle ResolveNamedDestination(QPDF &source, QPDFObjectHandle name)
{
    QPDFObjectHandle found;
    QPDFObjectHandle root = source.getRoot();
    // A name is looked up in the catalogue's /Dests dictionary; a string in the /Names /Dests name
    // tree.
    if (name.isName()) {
        QPDFObjectHandle dests = root.getKeyIfDict("/Dests");
        if (dests.isDictionary())
            found = dests.getKey(name.getName());
    } else if (name.isString()) {
        QPDFObjectHandle tree = root.getKeyIfDict("/Names").getKeyIfDict("/Dests");
        if (tree.isDictionary())
            QPDFNameTreeObjectHelper(tree, source).findObject(name.getUTF8Value(), found);
    }
    // A destination dictionary holds the destination array under /D.
    if (found.isDictionary())
        found = found.getKey("/D");
    // Anything that does not resolve to an array becomes null, so a name that cannot be found
    // leaves no name behind.
    return found.isArray() ? found : QPDFObjectHandle::newNull();
}

// Replaces a named destination of a link or an outline item by the page it leads to, since the
// names of one part mean nothing in the joined file.
void MakeDestinationExplicit(QPDF &source, QPDFObjectHandle holder)
{
    // Only names and strings are replaced; an array is already an explicit destination.
    auto resolveKey = [&source](QPDFObjectHandle dictionary, const std::string &key) {
        QPDFObjectHandle destination = dictionary.getKey(key);
        if (destination.isName() || destination.isString())
            dictionary.replaceKey(key, ResolveNamedDestination(source, destination));
    };
    if (!holder.isDictionary())
        return;
    if (holder.hasKey("/Dest"))
        resolveKey(holder, "/Dest");
    QPDFObjectHandle action = holder.getKey("/A");
    // Only GoTo actions are touched; other action types keep their entries as they are.
    if (action.isDictionary() && action.getKey("/S").isNameAndEquals("/GoTo"))
        resolveKey(action, "/D");
}

// Calls `visit` on every item of an outline, each once however the file links them.
template<typename Visit>
void ForEachOutlineItem(QPDFObjectHandle first, std::set<QPDFObjGen> &seen, const Visit &visit)
{
    for (QPDFObjectHandle item = first; item.isDictionary(); item = item.getKey("/Next")) {
        // The seen set stops an item reached a second time, so a /Next or /First chain that loops
        // ends there; direct items cannot be reached twice and are not tracked.
        if (item.isIndirect() && !seen.insert(item.getObjGen()).second)
            return;
        visit(item);
        // Children are visited before the next sibling, recursing as deep as the outline is
        // nested.
        ForEachOutlineItem(item.getKey("/First"), seen, visit);
    }
}

void MakeOutlineDestinationsExplicit(QPDF &source)
{
    std::set<QPDFObjGen> seen;
    QPDFObjectHandle outlines = source.getRoot().getKeyIfDict("/Outlines");
    ForEachOutlineItem(outlines.getKeyIfDict("/First"), seen,
        [&source](QPDFObjectHandle item) { MakeDestinationExplicit(source, item); });
}

// The outline of the joined file, built from its top-level items in order.
class OutlineBuilder
{
public:
    // The outline root is indirect because every top-level item refers to it through /Parent.
    explicit OutlineBuilder(QPDF &target)
        : m_target(target)
        , m_root(target.makeIndirectObject(QPDFObjectHandle::newDictionary()))
    {
        m_root.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    }

    // Appends an item of the target file; `openDescendants` is how many items below it a viewer
    // shows without being asked.
    void append(QPDFObjectHandle item, long long openDescendants)
    {
        // A copied item still carries its /Next and /Prev from its part; both are rewritten to
        // chain it into the joined outline.
        item.replaceKey("/Parent", m_root);
        item.removeKey("/Next");
        if (m_last.isNull()) {
            item.removeKey("/Prev");
            m_root.replaceKey("/First", item);
        } else {
            item.replaceKey("/Prev", m_last);
            m_last.replaceKey("/Next", item);
        }
        m_last = item;
        m_root.replaceKey("/Last", item);
        // For example, two bookmarks and one copied item with /Count 3 give the root a /Count of 1
        // + 1 + (1 + 3) = 6.
        m_count += 1 + openDescendants;
    }

    void appendBookmark(const QString &title, QPDFObjectHandle page)
    {
        QPDFObjectHandle item = m_target.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(Utf8(title)));
        QPDFObjectHandle destination = QPDFObjectHandle::newArray();
        destination.appendItem(page);
        destination.appendItem(QPDFObjectHandle::newName("/XYZ"));
        // /XYZ with three nulls leaves the viewer's left edge, top and zoom as they are when the
        // bookmark is followed.
        for (int i = 0; i < 3; ++i)
            destination.appendItem(QPDFObjectHandle::newNull());
        item.replaceKey("/Dest", destination);
        append(item, 0);
    }

    // Appends the top-level items of an outline copied from a part.
    void appendCopiedOutline(QPDFObjectHandle copiedRoot)
    {
        std::vector<QPDFObjectHandle> items;
        std::set<QPDFObjGen> seen;
        for (QPDFObjectHandle item = copiedRoot.getKeyIfDict("/First"); item.isDictionary();
             item = item.getKey("/Next")) {
            // An item seen before ends the list, so a looping /Next chain is cut there.
            if (!seen.insert(item.getObjGen()).second)
                break;
            items.push_back(item);
        }
        for (QPDFObjectHandle &item : items) {
            QPDFObjectHandle count = item.getKey("/Count");
            // A negative /Count marks a closed item, whose descendants add nothing: /Count -2 adds
            // only 1 for the item itself.
            const long long open = count.isInteger() ? count.getIntValue() : 0;
            append(item, open > 0 ? open : 0);
        }
    }

    // Puts the outline into the catalogue, opened beside the pages, unless it is empty.
    void install()
    {
        // Without items the catalogue gets neither /Outlines nor a page mode.
        if (m_last.isNull())
            return;
        m_root.replaceKey("/Count", QPDFObjectHandle::newInteger(m_count));
        QPDFObjectHandle root = m_target.getRoot();
        root.replaceKey("/Outlines", m_root);
        // /UseOutlines makes a viewer open with the bookmark panel shown.
        root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
    }

private:
    QPDF &m_target;
    QPDFObjectHandle m_root;
    QPDFObjectHandle m_last = QPDFObjectHandle::newNull();
    long long m_count = 0;
};

// Copies the pages of one part to the end of the target. Links are copied once every page of
// the part is there, so a link to a later page finds its copy.
void AppendPages(QPDF &target, QPDF &source)
{
    QPDFPageDocumentHelper sourcePages(source);
    // Attributes a page inherits from its page tree, such as /MediaBox and /Resources, are put on
    // each page so they stay with it in the target's page tree.
    sourcePages.pushInheritedAttributesToPage();
    QPDFPageDocumentHelper targetPages(target);
    std::vector<std::pair<QPDFObjectHandle, QPDFObjectHandle>> annotationsOfNewPages;
    for (QPDFPageObjectHelper &page : sourcePages.getAllPages()) {
        QPDFObjectHandle pageObject = page.getObjectHandle();
        QPDFObjectHandle annotations = pageObject.getKey("/Annots");
        // The annotations are taken off the source page before it is copied, so the page copy
        // brings along none of the pages its links lead to.
        pageObject.removeKey("/Annots");
        // false appends the page at the end of the target.
        targetPages.addPage(page, false);
        if (annotations.isArray()) {
            for (QPDFObjectHandle annotation : annotations.aitems())
                MakeDestinationExplicit(source, annotation);
            annotationsOfNewPages.emplace_back(
                target.getAllPages().back(), MakeIndirect(source, annotations));
        }
    }
    for (auto &[newPage, annotations] : annotationsOfNewPages)
        newPage.replaceKey("/Annots", target.copyForeignObject(annotations));
}

QString InfoText(QPDFObjectHandle info, const std::string &key)
{
    QPDFObjectHandle value = info.getKeyIfDict(key);
    return value.isString() ? FromUtf8(value.getUTF8Value()) : QString();
}

// A date as the Info dictionary writes it: D:YYYYMMDDHHmmSS and the offset from UTC.
std::string PdfDate(const QDateTime &when)
{
    // offsetFromUtc is in seconds: UTC+2 gives 120 minutes and "+02'00'", UTC-5:30 gives -330 and
    // "-05'30'", UTC gives "Z".
    const int offsetMinutes = when.offsetFromUtc() / 60;
    QString text = QStringLiteral("D:") + when.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (offsetMinutes == 0)
        return Utf8(text + u'Z');
    const int minutes = qAbs(offsetMinutes);
    text += QStringLiteral("%1%2'%3'")
                .arg(offsetMinutes < 0 ? u'-' : u'+')
                .arg(minutes / 60, 2, 10, QChar(u'0'))
                .arg(minutes % 60, 2, 10, QChar(u'0'));
    return Utf8(text);
}

// The Info dictionary and, for a PDF/A file, the XMP metadata that must say the same.
void WriteProperties(QPDF &target, QPDF &first, const PdfProperties &properties)
{
    QPDFObjectHandle firstInfo = first.getTrailer().getKeyIfDict("/Info");
    // An empty given value falls back to the first part's Info entry, which is empty when that
    // part has none.
    auto chosen = [&firstInfo](const QString &given, const std::string &key) {
        return given.isEmpty() ? InfoText(firstInfo, key) : given;
    };
    XmpProperties xmp;
    xmp.title = chosen(properties.title, "/Title");
    xmp.subject = chosen(properties.subject, "/Subject");
    xmp.author = chosen(properties.author, "/Author");
    xmp.creator = InfoText(firstInfo, "/Creator");
    xmp.producer = InfoText(firstInfo, "/Producer");
    xmp.keywords = InfoText(firstInfo, "/Keywords");
    xmp.created = QDateTime::currentDateTime();
    // The milliseconds are dropped so the moment matches the whole seconds PdfDate writes into the
    // Info dictionary.
    xmp.created = xmp.created.addMSecs(-xmp.created.time().msec());

    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    const std::pair<const char *, QString> texts[]
        = {{"/Title", xmp.title}, {"/Subject", xmp.subject}, {"/Author", xmp.author},
            {"/Creator", xmp.creator}, {"/Producer", xmp.producer}, {"/Keywords", xmp.keywords}};
    for (const auto &[key, text] : texts) {
        // Empty texts are left out of the Info dictionary rather than written as empty strings.
        if (!text.isEmpty())
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(Utf8(text)));
    }
    const std::string date = PdfDate(xmp.created);
    info.replaceKey("/CreationDate", QPDFObjectHandle::newString(date));
    info.replaceKey("/ModDate", QPDFObjectHandle::newString(date));
    target.getTrailer().replaceKey("/Info", target.makeIndirectObject(info));

    // The joined file gets XMP metadata only when the first part has a metadata stream; otherwise
    // it gets only the Info dictionary.
    QPDFObjectHandle metadata = first.getRoot().getKey("/Metadata");
    if (!metadata.isStream())
        return;
    const std::shared_ptr<Buffer> data = metadata.getStreamData();
    const QByteArray firstXmp(
        reinterpret_cast<const char *>(data->getBuffer()), static_cast<qsizetype>(data->getSize()));
    // The first part's PDF/A identification is carried over into the new packet unchanged.
    xmp.pdfaIdentification = ReadPdfaIdentification(firstXmp);
    const QByteArray packet = MakeXmpPacket(xmp);
    QPDFObjectHandle stream = target.newStream(packet.toStdString());
    stream.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    stream.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    target.getRoot().replaceKey("/Metadata", stream);
}

// What of the first part's catalogue holds for the joined file: its colour profile (which PDF/A
// requires) and its language.
void CopyCatalogueEntries(QPDF &target, QPDF &first)
{
    QPDFObjectHandle firstRoot = first.getRoot();
    QPDFObjectHandle intents = firstRoot.getKey("/OutputIntents");
    // The output intents are copied whole, together with the colour profile stream they refer to.
    if (intents.isArray())
        target.getRoot().replaceKey(
            "/OutputIntents", target.copyForeignObject(MakeIndirect(first, intents)));
    QPDFObjectHandle language = firstRoot.getKey("/Lang");
    if (language.isString())
        target.getRoot().replaceKey(
            "/Lang", QPDFObjectHandle::newString(language.getStringValue()));
}

QString Join(const QStringList &parts, QIODevice &out, const QList<PdfBookmark> &bookmarks,
    const PdfProperties &properties)
{
    // Each opened part is kept in `sources` until the writer has finished.
    std::vector<std::shared_ptr<QPDF>> sources;
    QPDF target;
    // emptyPDF gives the target a catalogue and an empty page tree for the pages to be added to.
    target.emptyPDF();
    OutlineBuilder outline(target);
    for (const QString &part : parts) {
        std::shared_ptr<QPDF> source;
        try {
            source = OpenPart(part);
        } catch (const std::exception &error) {
            return QStringLiteral("%1 is not a PDF file that can be read: %2")
                .arg(Native(part), FromUtf8(error.what()));
        }
        MakeOutlineDestinationsExplicit(*source);
        AppendPages(target, *source);
        // The parts' own outlines are used only when no bookmarks are given.
        if (bookmarks.isEmpty()) {
            QPDFObjectHandle partOutline = source->getRoot().getKey("/Outlines");
            if (partOutline.isDictionary())
                outline.appendCopiedOutline(
                    target.copyForeignObject(MakeIndirect(*source, partOutline)));
        }
        sources.push_back(source);
    }

    // Page indexes run on across the parts in order: a first part of 3 pages and a second of 2
    // make the second part's first page index 3.
    const std::vector<QPDFObjectHandle> &pages = target.getAllPages();
    for (const PdfBookmark &bookmark : bookmarks) {
        // A bookmark outside the joined pages fails the join before anything is written; the
        // message counts pages from 1.
        if (bookmark.firstPage < 0 || static_cast<size_t>(bookmark.firstPage) >= pages.size())
            return QStringLiteral("The bookmark \"%1\" leads to page %2, but the joined file has "
                                  "%3 pages.")
                .arg(bookmark.title)
                .arg(bookmark.firstPage + 1)
                .arg(pages.size());
        outline.appendBookmark(bookmark.title, pages[static_cast<size_t>(bookmark.firstPage)]);
    }
    outline.install();
    // JoinPdfFiles refuses an empty list, and every part either opened or returned an error, so
    // `sources` has a first element here.
    CopyCatalogueEntries(target, *sources.front());
    WriteProperties(target, *sources.front(), properties);

    DevicePipeline pipeline(out);
    QPDFWriter writer(target);
    writer.setOutputPipeline(&pipeline);
    // Object streams are generated, which packs the small objects of all parts into compressed
    // streams.
    writer.setObjectStreamMode(qpdf_o_generate);
    for (const std::shared_ptr<QPDF> &source : sources)
        writer.setMinimumPDFVersion(source->getPDFVersion());
    writer.write();
    return {};
}

} // namespace

QString JoinPdfFiles(const QStringList &parts, const QString &outPath,
    const QList<PdfBookmark> &bookmarks, const PdfProperties &properties)
{
    // An empty list is refused before SaveFile is called, so nothing is written at `outPath`.
    if (parts.isEmpty())
        return QStringLiteral("There is nothing to join into %1.").arg(Native(outPath));
    // The callback's return follows the same rule as this function: empty on success, else the
    // message.
    return SaveFile(outPath, [&](QIODevice &out) -> QString {
        try {
            return Join(parts, out, bookmarks, properties);
        } catch (const std::exception &error) {
            return QStringLiteral("The PDF files could not be joined into %1: %2")
                .arg(Native(outPath), FromUtf8(error.what()));
        }
    });
}

int PdfPageCount(const QString &path)
{
    try {
        // The part is opened only to count its pages and is closed when the temporary shared
        // pointer goes at the end of the statement.
        return static_cast<int>(OpenPart(path)->getAllPages().size());
    } catch (const std::exception &) {
        // Any qpdf failure to read the file gives -1 instead of an exception.
        return -1;
    }
}

} // namespace Tolvane5
