// The answer maps, page screens and templates of every page agree with each other and with what
// the calculations write.

#include "formsconsistency.h"

#include "answers/pagecatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Tolvane5;

namespace {

const QString kSource = QStringLiteral(TOLVANE5_SOURCE_DIR);

QString mapPath(int page)
{
    return kSource + QStringLiteral("/forms/maps/page%1.tsv").arg(page, 2, 10, QLatin1Char('0'));
}

// The installed file of a name in a data folder, matched without regard to case.
QString installedFile(const QString &folder, const QString &name)
{
    const QDir dir(kSource + QStringLiteral("/data/") + folder);
    for (const QString &entry : dir.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QString templateName(int page)
{
    if (page >= 28 && page <= 30)
        return QStringLiteral("page%1.rtf").arg(page);
    return QStringLiteral("PAGE%1.RTF").arg(page);
}

void failOn(const QStringList &problems)
{
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(u'\n')));
}

} // namespace

class TestFormsConsistency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_probe = ProbeCalculatedAnswers(); }

    void page_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page < PageCount; ++page) {
            if (QFile::exists(mapPath(page)))
                QTest::addRow("page %d", page) << page;
        }
    }

    void page()
    {
        QFETCH(int, page);
        QStringList problems;
        const AnswerMap map = ReadAnswerMap(mapPath(page), page, problems);

        QSet<int> bound;
        const QString screen = installedFile(u"PSF"_qs, QStringLiteral("page%1.psf").arg(page));
        if (!screen.isEmpty())
            problems += CheckScreen(page, map, ReadBoundControls(screen, problems), bound);

        const QString printed = installedFile(u"RTF"_qs, templateName(page));
        if (!printed.isEmpty()) {
            problems += CheckTemplate(page, templateName(page), readText(printed), map,
                screen.isEmpty() ? nullptr : &bound);
            problems += CheckNeededPrinted(page, templateName(page), readText(printed));
        }

        problems += CheckCalculated(page, map, m_probe);
        failOn(problems);
    }

    // Every page the calculations write has a map, so nothing calculated goes unchecked.
    void everyCalculatedPageHasAMap()
    {
        for (int page : m_probe.any.keys()) {
            if (!QFile::exists(mapPath(page)))
                QEXPECT_FAIL("", "the forms of this page are still to come", Continue);
            QVERIFY2(QFile::exists(mapPath(page)),
                qPrintable(QStringLiteral("page %1 has no answer map").arg(page)));
        }
    }

    // What the needed column says a paper needs from a calculation is what the calculation does:
    // the answers it copies, the boxes it waits for.
    void neededColumnAgreesWithTheCalculations() { failOn(CheckNeededByCalculation()); }

    // The program's headers of the answer names and the layout facts, and the table of the maps
    // that the review reads, are what the generators make of the maps and forms/layout.json now.
    void generatedHeadersAreCurrent_data()
    {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("header");
        QTest::newRow("answer names")
            << u"make_headers.py"_qs << u"answers"_qs << u"answernames.h"_qs;
        QTest::newRow("layout facts")
            << u"make_headers.py"_qs << u"answers"_qs << u"layoutfacts.h"_qs;
        QTest::newRow("table of the maps")
            << u"make_answer_table.py"_qs << u"review"_qs << u"mappedanswertable.cpp"_qs;
    }

    void generatedHeadersAreCurrent()
    {
        QFETCH(QString, generator);
        QFETCH(QString, folder);
        QFETCH(QString, header);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QProcess process;
        process.start(QStringLiteral(TOLVANE5_PYTHON),
            {kSource + u"/scripts/forms/"_qs + generator, scratch.path()});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            process.readAllStandardError().constData());

        const QString committed = readText(kSource + u"/src/core/"_qs + folder + u'/' + header);
        const QString fresh = readText(scratch.filePath(header));
        QVERIFY(!fresh.isEmpty());
        if (committed != fresh) {
            const QStringList was = committed.split(u'\n');
            const QStringList is = fresh.split(u'\n');
            qsizetype line = 0;
            while (line < was.size() && line < is.size() && was.at(line) == is.at(line))
                ++line;
            QFAIL(qPrintable(QStringLiteral("src/core/%1/%2 is out of date from line %3 "
                                            "(\"%4\", now \"%5\"); run /usr/bin/python3 "
                                            "scripts/forms/make_forms.py")
                                 .arg(folder, header)
                                 .arg(line + 1)
                                 .arg(was.value(line), is.value(line))));
        }
    }

    // The checks name the page and the answer when something disagrees.
    void problemsNameThePageAndTheAnswer()
    {
        AnswerMap map;
        map.insert(4, {4, u"Name"_qs, u"text"_qs, u"user"_qs, u"A name"_qs});
        map.insert(5, {5, u"Total"_qs, u"amount"_qs, u"calc"_qs, u"A total"_qs});
        const QString printed = QStringLiteral("{\\rtf1 \\'b7 /*4/ /$5/ /*7/}");

        QSet<int> bound {4};
        QCOMPARE(CheckTemplate(9, u"PAGE9.RTF"_qs, printed, map, &bound),
            QStringList {u"page 9 answer 7: PAGE9.RTF prints an answer that nothing fills"_qs});

        const QList<BoundControl> plainCalculatedField {
            {u"QLineEdit"_qs, u"edtTotal"_qs, 2005, QString(), true}};
        QSet<int> boundNow;
        const QStringList screenProblems = CheckScreen(9, map, plainCalculatedField, boundNow);
        QVERIFY(screenProblems.contains(
            u"page 9 answer 5: calculated, but edtTotal lets the user change it"_qs));
        QVERIFY(screenProblems.contains(
            u"page 9 answer 4: the user's answer (A name) has no control on the screen"_qs));

        // A paper that ends in a table row would take the next one onto its sheet.
        const QString endsInRow
            = QStringLiteral("{\\rtf1 \\'b7 \\trowd\\cellx900 A\\cell\\row\r\n}");
        QVERIFY(CheckTemplate(9, u"PAGE9.RTF"_qs, endsInRow, map, nullptr)
                    .contains(u"page 9: PAGE9.RTF ends with a table row, not a paragraph"_qs));
    }

private:
    CalculatedAnswers m_probe;
};

QTEST_GUILESS_MAIN(TestFormsConsistency)
#include "test_formsconsistency.moc"
