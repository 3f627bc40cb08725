// qpdf 11 warns unless told that this code uses std::shared_ptr, not its old PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include "pdf/pdfjoin.h"
#include "pdf/xmpmetadata.h"

#include <QtTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

using Handle = QPDFObjectHandle;

// Shorthand for a PDF name object; the argument includes its leading slash, as in "/Fit".
Handle Name(const char *name)
{
    return Handle::newName(name);
}

// A small PDF whose every page shows "<label> page <n>" (n from 1), to which a test adds links,
// named destinations, an outline and PDF/A metadata before writing it.
class FixturePdf
{
public:
    // Builds the document from an empty PDF with one indirect Helvetica Type1 font, shared by
    // every page through a single resources dictionary. Each page is 612 by 792 points, and its
    // content stream draws the label at 72,720. A pageCount of 0 leaves a document without pages.
    FixturePdf(const std::string &label, int pageCount)
    {
        m_pdf.emptyPDF();
        Handle font = m_pdf.makeIndirectObject(Handle::newDictionary({{"/Type", Name("/Font")},
            {"/Subtype", Name("/Type1")}, {"/BaseFont", Name("/Helvetica")}}));
        Handle resources
            = Handle::newDictionary({{"/Font", Handle::newDictionary({{"/F1", font}})}});
        QPDFPageDocumentHelper pages(m_pdf);
        for (int n = 1; n <= pageCount; ++n) {
            const std::string text = label + " page " + std::to_string(n);
            Handle page = m_pdf.makeIndirectObject(Handle::newDictionary({{"/Type", Name("/Page")},
                {"/MediaBox", Handle::newArray(Handle::Rectangle(0, 0, 612, 792))},
                {"/Resources", resources},
                {"/Contents", m_pdf.newStream("BT /F1 12 Tf 72 720 Td (" + text + ") Tj ET")}}));
            // With false as the second argument the page is appended, so pages keep the order of
            // n, from 1 up.
            pages.addPage(page, false);
        }
    }

    // An explicit destination, an array of the page object and /Fit; the page is counted from 0,
    // and at() throws std::out_of_range for a page the document lacks.
    Handle destination(int page)
    {
        return Handle::newArray({m_pdf.getAllPages().at(size_t(page)), Name("/Fit")});
    }

    // A link on page `from`, its target in /Dest or, with `asAction`, in a GoTo action.
    void link(int from, Handle target, bool asAction = false)
    {
        // The link annotation gets a fixed rectangle; only its target differs between the two
        // kinds.
        Handle annotation
            = Handle::newDictionary({{"/Type", Name("/Annot")}, {"/Subtype", Name("/Link")},
                {"/Rect", Handle::newArray(Handle::Rectangle(72, 700, 200, 720))}});
        if (asAction)
            annotation.replaceKey(
                "/A", Handle::newDictionary({{"/S", Name("/GoTo")}, {"/D", target}}));
        else
            annotation.replaceKey("/Dest", target);
        Handle page = m_pdf.getAllPages().at(size_t(from));
        // The /Annots array is made on the first link of a page, so later links on that page are
        // appended to it.
        if (!page.getKey("/Annots").isArray())
            page.replaceKey("/Annots", Handle::newArray());
        page.getKey("/Annots").appendItem(m_pdf.makeIndirectObject(annotation));
    }

    // A named destination in the name tree (PDF 1.2), looked up by a string.
    void nameInTree(const std::string &name, int page)
    {
        // Replaces the whole /Names entry with a one-leaf tree holding the string and its explicit
        // destination, so a second call drops the first name.
        m_pdf.getRoot().replaceKey("/Names",
            Handle::newDictionary({{"/Dests",
                Handle::newDictionary({{"/Names",
                    Handle::newArray({Handle::newString(name), destination(page)})}})}}));
    }

    // A named destination in the catalogue's /Dests (PDF 1.1), looked up by a name.
    void nameInDests(const std::string &name, int page)
    {
        // Replaces /Dests with a one-entry dictionary; the key is a name such as "/end", and its
        // value wraps the destination in /D.
        m_pdf.getRoot().replaceKey("/Dests",
            Handle::newDictionary({{name, Handle::newDictionary({{"/D", destination(page)}})}}));
    }

    // Makes a one-item outline: /First and /Last are the same item, /Count is 1, and the item has
    // no /Next, so walking it stops after one title.
    void outline(const std::string &title, int page)
    {
        Handle root
            = m_pdf.makeIndirectObject(Handle::newDictionary({{"/Type", Name("/Outlines")}}));
        Handle item
            = m_pdf.makeIndirectObject(Handle::newDictionary({{"/Title", Handle::newString(title)},
                {"/Parent", root}, {"/Dest", destination(page)}}));
        root.replaceKey("/First", item);
        root.replaceKey("/Last", item);
        root.replaceKey("/Count", Handle::newInteger(1));
        m_pdf.getRoot().replaceKey("/Outlines", root);
    }

    // What a PDF/A-2b file of the word processor carries: the identification in its XMP metadata
    // and an output intent.
    void pdfa()
    {
        // Only the title and the last field are filled; the last carries part 2 and conformance B,
        // which the joined file is expected to keep, while "Part title" is expected to be replaced
        // there.
        const QByteArray xmp
            = MakeXmpPacket({u"Part title"_s, {}, {}, {}, {}, {}, {}, {u"2"_s, u"B"_s}});
        Handle metadata = m_pdf.newStream(xmp.toStdString());
        metadata.getDict().replaceKey("/Type", Name("/Metadata"));
        metadata.getDict().replaceKey("/Subtype", Name("/XML"));
        m_pdf.getRoot().replaceKey("/Metadata", metadata);
        // The output intent has subtype /GTS_PDFA1 and the identifier sRGB, and the joined file is
        // expected to keep it as an array.
        m_pdf.getRoot().replaceKey("/OutputIntents",
            Handle::newArray({Handle::newDictionary(
                {{"/Type", Name("/OutputIntent")}, {"/S", Name("/GTS_PDFA1")},
                    {"/OutputConditionIdentifier", Handle::newString("sRGB")}})}));
    }

    // Makes an indirect /Info dictionary in the trailer if there is none, then sets the key as a
    // Unicode string.
    void info(const std::string &key, const std::string &value)
    {
        Handle trailer = m_pdf.getTrailer();
        if (!trailer.getKey("/Info").isDictionary())
            trailer.replaceKey("/Info", m_pdf.makeIndirectObject(Handle::newDictionary()));
        trailer.getKey("/Info").replaceKey(key, Handle::newUnicodeString(value));
    }

    void write(const QString &path)
    {
        // The path goes through QFile::encodeName, so it reaches qpdf as local 8-bit bytes.
        QPDFWriter writer(m_pdf, QFile::encodeName(path).constData());
        writer.write();
    }

private:
    QPDF m_pdf;
};

// The joined file as a test reads it back.
class Joined
{
public:
    // Parses the joined file once; every reader below works on this one parsed document.
    explicit Joined(const QString &path) { m_pdf.processFile(QFile::encodeName(path).constData()); }

    // For each page in order, takes the decoded /Contents stream as Latin-1 and keeps the first
    // text shown with Tj; a page with no match adds an empty string, so the list still has one
    // entry per page.
    QStringList pageTexts()
    {
        QStringList texts;
        for (Handle page : m_pdf.getAllPages()) {
            const std::shared_ptr<Buffer> data = page.getKey("/Contents").getStreamData();
            const QString contents = QString::fromLatin1(
                reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize()));
            static const QRegularExpression shown(u"\\(([^)]*)\\) Tj"_s);
            texts += shown.match(contents).captured(1);
        }
        return texts;
    }

    // The page a destination leads to, counted from 0; -1 for none.
    int pageOf(Handle destination)
    {
        // A string or a name is not an array, so a link still pointing at a named destination
        // gives -1; the expected results therefore show the join turned named targets into
        // explicit pages.
        if (!destination.isArray() || destination.getArrayNItems() == 0)
            return -1;
        // Pages are matched by object number and generation against the joined file's own pages,
        // so a destination pointing into a part's old page objects finds nothing.
        const QPDFObjGen target = destination.getArrayItem(0).getObjGen();
        const std::vector<Handle> &pages = m_pdf.getAllPages();
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].getObjGen() == target)
                return int(i);
        }
        return -1;
    }

    // Where the links of each page lead: "from>to" for every link, in page order.
    QStringList links()
    {
        // Each link's target is taken from /Dest, or from the /D of its /A action when /A is a
        // dictionary, and written as "page>target" with both counted from 0.
        QStringList found;
        std::vector<Handle> pages = m_pdf.getAllPages();
        for (size_t i = 0; i < pages.size(); ++i) {
            Handle annotations = pages[i].getKey("/Annots");
            if (!annotations.isArray())
                continue;
            for (Handle annotation : annotations.aitems()) {
                Handle target = annotation.getKey("/Dest");
                if (annotation.getKey("/A").isDictionary())
                    target = annotation.getKey("/A").getKey("/D");
                found += u"%1>%2"_s.arg(i).arg(pageOf(target));
            }
        }
        return found;
    }

    // The top level of the outline: "title>page" for each item.
    QStringList outline()
    {
        // Walks only the top level, from /First along /Next; "(wrong parent)" is added when an
        // item's /Parent is not the outline root, which catches items copied without being
        // re-parented.
        QStringList found;
        Handle outlines = m_pdf.getRoot().getKey("/Outlines");
        // When there is no /Outlines, getKeyIfDict yields null and the loop does not run, leaving
        // the list empty.
        for (Handle item = outlines.getKeyIfDict("/First"); item.isDictionary();
             item = item.getKey("/Next")) {
            found += u"%1>%2"_s.arg(QString::fromStdString(item.getKey("/Title").getUTF8Value()))
                         .arg(pageOf(item.getKey("/Dest")));
            if (item.getKey("/Parent").getObjGen() != outlines.getObjGen())
                found += u"(wrong parent)"_s;
        }
        return found;
    }

    QString info(const char *key)
    {
        // A missing /Info or key, or a value that is not a string, gives an empty QString.
        Handle value = m_pdf.getTrailer().getKey("/Info").getKeyIfDict(key);
        return value.isString() ? QString::fromStdString(value.getUTF8Value()) : QString();
    }

    Handle root() { return m_pdf.getRoot(); }

    // Returns the decoded XMP bytes, or an empty array when the catalogue has no /Metadata stream.
    QByteArray metadata()
    {
        Handle stream = m_pdf.getRoot().getKey("/Metadata");
        if (!stream.isStream())
            return {};
        auto data = stream.getStreamData();
        return QByteArray(
            reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize()));
    }

private:
    QPDF m_pdf;
};

} // namespace

class TestPdfJoin : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test; the one temporary folder serves every test, and each test writes its
    // own a.pdf and joined.pdf over those of the test before.
    void init() { QVERIFY(m_dir.isValid()); }

    // Pages in order, links within each part still leading to their page (explicit, by a name of
    // either kind, forward and back), the outline of the bookmarks, and the properties.
    void joinsPagesLinksBookmarksAndProperties()
    {
        // Part A links page 0 to page 2 explicitly and page 1 to page 0 through the string "back"
        // in the name tree.
        FixturePdf first("A", 3);
        first.link(0, first.destination(2));
        first.nameInTree("back", 0);
        first.link(1, Handle::newString("back"));
        first.write(path(u"a.pdf"_s));
        // Part B links its page 0 to its page 1 through the name "/end" in /Dests, reached by a
        // GoTo action.
        FixturePdf second("B", 2);
        second.nameInDests("/end", 1);
        second.link(0, Name("/end"), true);
        second.write(path(u"b.pdf"_s));

        const QString out = path(u"joined.pdf"_s);
        // Title, subject and author in that order; the en dash and the umlaut check that non-ASCII
        // text survives into the properties.
        const PdfProperties properties {u"Application to Approve Settlement \u2013 M\u00fcller"_s,
            u"In re the Estate of Ann Doe, Deceased"_s, u"Jane Roe"_s};
        // Bookmarks pair a title with a joined page counted from 0; page 3 is the first page of
        // the second part. An empty return means the join succeeded.
        QCOMPARE(JoinPdfFiles({path(u"a.pdf"_s), path(u"b.pdf"_s)}, out,
                     {{u"Form 14.0"_s, 0}, {u"Form 14.1"_s, 3}}, properties),
            QString());

        Joined joined(out);
        QCOMPARE(joined.pageTexts(),
            QStringList(
                {u"A page 1"_s, u"A page 2"_s, u"A page 3"_s, u"B page 1"_s, u"B page 2"_s}));
        // B's pages move by the three pages of A, so its link from 0 to 1 becomes 3>4, while A's
        // links stay as they were.
        QCOMPARE(joined.links(), QStringList({u"0>2"_s, u"1>0"_s, u"3>4"_s}));
        QCOMPARE(joined.outline(), QStringList({u"Form 14.0>0"_s, u"Form 14.1>3"_s}));
        // With bookmarks given, the joined file opens showing the outline.
        QVERIFY(joined.root().getKey("/PageMode").isNameAndEquals("/UseOutlines"));
        QCOMPARE(joined.info("/Title"), properties.title);
        QCOMPARE(joined.info("/Subject"), properties.subject);
        QCOMPARE(joined.info("/Author"), properties.author);
        QCOMPARE(PdfPageCount(out), 5);
    }

    // Without bookmarks the parts' own outlines follow each other, each leading to its page in
    // the joined file; the properties not given come from the first part.
    void keepsThePartsOutlinesWithoutBookmarks()
    {
        // Heading A leads to page 1 of A; the first part also brings a title and a producer, which
        // the joined file should keep.
        FixturePdf first("A", 2);
        first.outline("Heading A", 1);
        first.info("/Title", "First title");
        first.info("/Producer", "Word processor");
        first.write(path(u"a.pdf"_s));
        FixturePdf second("B", 2);
        second.outline("Heading B", 0);
        second.write(path(u"b.pdf"_s));

        const QString out = path(u"joined.pdf"_s);
        QCOMPARE(
            JoinPdfFiles({path(u"a.pdf"_s), path(u"b.pdf"_s)}, out, {}, {{}, {}, u"Jane Roe"_s}),
            QString());
        Joined joined(out);
        // Heading B leads to B's page 0, which becomes page 2 after A's two pages.
        QCOMPARE(joined.outline(), QStringList({u"Heading A>1"_s, u"Heading B>2"_s}));
        QCOMPARE(joined.info("/Title"), u"First title"_s);
        QCOMPARE(joined.info("/Producer"), u"Word processor"_s);
        QCOMPARE(joined.info("/Author"), u"Jane Roe"_s);
        // Neither part has XMP metadata, so the joined file gets none either.
        QVERIFY(joined.metadata().isEmpty());
    }

    // A PDF/A part makes a PDF/A joined file: its identification and output intent are kept,
    // and the XMP metadata says the new properties, as PDF/A requires.
    void keepsPdfaIdentificationWithMatchingMetadata()
    {
        FixturePdf part("A", 1);
        part.pdfa();
        part.write(path(u"a.pdf"_s));
        const QString out = path(u"joined.pdf"_s);
        // The same file is joined twice, giving two pages; the title holds <, > and &, which XMP
        // has to escape while /Info keeps them as they are.
        QCOMPARE(JoinPdfFiles({path(u"a.pdf"_s), path(u"a.pdf"_s)}, out, {},
                     {u"Complete <filing> & more"_s, u"In re Doe"_s, u"Jane Roe"_s}),
            QString());

        Joined joined(out);
        QCOMPARE(joined.pageTexts().size(), 2);
        QVERIFY(joined.root().getKey("/OutputIntents").isArray());
        Handle metadata = joined.root().getKey("/Metadata");
        // The metadata stream is written without a filter, so it stays readable as plain XML.
        QVERIFY(!metadata.getDict().hasKey("/Filter"));
        const QByteArray xmp = joined.metadata();
        const PdfaIdentification identification = ReadPdfaIdentification(xmp);
        QCOMPARE(identification.part, u"2"_s);
        QCOMPARE(identification.conformance, u"B"_s);
        QVERIFY2(xmp.contains("Complete &lt;filing&gt; &amp; more"), xmp.constData());
        QVERIFY(xmp.contains("Jane Roe"));
        QVERIFY(!xmp.contains("Part title"));
        // The packet starts with its xpacket header and holds an x:xmpmeta element.
        QVERIFY2(xmp.startsWith("<?xpacket begin=") && xmp.contains("<x:xmpmeta"), xmp.constData());
        QCOMPARE(joined.info("/Title"), u"Complete <filing> & more"_s);
    }

    // The attribute form of the identification, which XMP allows as well.
    void readsTheAttributeFormOfTheIdentification()
    {
        // The identification sits in attributes of rdf:Description rather than in child elements;
        // the reader must find part 3 and conformance U there too.
        const QByteArray xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                               "<rdf:Description rdf:about=\"\" "
                               "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"3\" "
                               "pdfaid:conformance=\"U\"/></rdf:RDF></x:xmpmeta>";
        const PdfaIdentification identification = ReadPdfaIdentification(xmp);
        QCOMPARE(identification.part, u"3"_s);
        QCOMPARE(identification.conformance, u"U"_s);
    }

    // A join that fails says why and leaves the file that was there as it was.
    void failsWithAMessageAndKeepsTheOldFile_data()
    {
        // Each row names the parts, the page of one bookmark, and a piece of text the error must
        // contain.
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("bookmarkPage");
        QTest::addColumn<QString>("said");
        QTest::newRow("no parts") << QStringList() << 0 << u"nothing to join"_s;
        QTest::newRow("missing part")
            << QStringList({u"a.pdf"_s, u"missing.pdf"_s}) << 0 << u"missing.pdf"_s;
        QTest::newRow("not a PDF") << QStringList({u"text.pdf"_s}) << 0 << u"text.pdf"_s;
        // The file has pages 0 and 1, so bookmark page 2 is past the end; the message counts pages
        // from 1, saying page 3 of 2.
        QTest::newRow("bookmark past the end")
            << QStringList({u"a.pdf"_s}) << 2 << u"page 3, but the joined file has 2 pages"_s;
        QTest::newRow("bookmark before the start")
            << QStringList({u"a.pdf"_s}) << -1 << u"page 0"_s;
    }

    void failsWithAMessageAndKeepsTheOldFile()
    {
        QFETCH(QStringList, parts);
        QFETCH(int, bookmarkPage);
        QFETCH(QString, said);
        // Every row gets the same files: a two-page a.pdf, a text.pdf that is not a PDF, and an
        // old joined.pdf with plain text in it.
        FixturePdf("A", 2).write(path(u"a.pdf"_s));
        QFile text(path(u"text.pdf"_s));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Not a PDF file at all.\n");
        text.close();
        const QString out = path(u"joined.pdf"_s);
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old file");
        old.close();

        QStringList paths;
        for (const QString &part : parts)
            paths += path(part);
        // The single bookmark uses the row's page, and the properties are left at their defaults.
        const QString error = JoinPdfFiles(paths, out, {{u"Paper"_s, bookmarkPage}});
        QVERIFY2(error.contains(said), qPrintable(error));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old file"));
        // The old file is text, not a PDF, so a page count of -1 shows that nothing was written
        // over it.
        QCOMPARE(PdfPageCount(out), -1);
    }

private:
    // Every file a test reads or writes lives in the temporary folder.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestPdfJoin)
#include "test_pdfjoin.moc"
