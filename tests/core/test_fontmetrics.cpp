/*
 * Checks the glyph advance table that text widths are measured with. It covers single code points
 * through ArialAdvanceEm, whole strings through TextWidthPoints and TextWidthPixels96, and the
 * table itself against the font installed on the machine. A code point maps to its advance in font
 * units divided by the units per em. Control characters measure zero, and anything the table lacks
 * measures as the fallback advance, including surrogates and code points beyond the BMP.
 */
#include "documents/fontmetrics.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace Tolvane5;

// Advances of Liberation Sans Regular 2.1.5 in font units (2048 to the em), read from the font.
class TestFontMetrics : public QObject
{
    Q_OBJECT

private slots:
    void advanceEm_data();
    void advanceEm();
    void everyTableEntryMeasuresItsAdvance();
    void textWidth_data();
    void textWidth();
    void committedTableMatchesInstalledFont();
};

namespace {

constexpr double kUnitsPerEm = 2048.0;
// The advance that every code point the table lacks must measure as; the table reports the same
// value as fallbackAdvance.
constexpr quint16 kQuestionMark = 1139;

} // namespace

void TestFontMetrics::advanceEm_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<int>("units");

    QTest::newRow("space") << 0x20u << 569;
    QTest::newRow("A") << 0x41u << 1366;
    QTest::newRow("i") << 0x69u << 455;
    QTest::newRow("W") << 0x57u << 1933;
    QTest::newRow("no-break space") << 0xA0u << 569;
    QTest::newRow("e acute") << 0xE9u << 1139;
    QTest::newRow("em dash") << 0x2014u << 2048;
    QTest::newRow("euro sign") << 0x20ACu << 1139;
    QTest::newRow("ellipsis") << 0x2026u << 2048;
    QTest::newRow("last entry U+FFFC") << 0xFFFCu << 2048;
    // Tab, line feed and NUL measure zero rather than the fallback, so they add nothing to a
    // line's width.
    QTest::newRow("tab measures 0") << 0x09u << 0;
    QTest::newRow("line feed measures 0") << 0x0Au << 0;
    QTest::newRow("NUL measures 0") << 0x00u << 0;
    QTest::newRow("missing DEL as ?") << 0x7Fu << int(kQuestionMark);
    QTest::newRow("missing CJK as ?") << 0x4E00u << int(kQuestionMark);
    QTest::newRow("missing U+FFFF as ?") << 0xFFFFu << int(kQuestionMark);
    QTest::newRow("beyond the BMP as ?") << 0x1F600u << int(kQuestionMark);
    QTest::newRow("lone surrogate as ?") << 0xD800u << int(kQuestionMark);
}

void TestFontMetrics::advanceEm()
{
    QFETCH(uint, codePoint);
    QFETCH(int, units);
    // Advances come back in em, so the expected value is the font units divided by 2048; for A,
    // 1366 / 2048 = 0.667.
    QCOMPARE(ArialAdvanceEm(char32_t(codePoint)), units / kUnitsPerEm);
}

// Walks the whole table through both the direct array and the binary search, and the gaps
// between entries, which must measure as the fallback.
void TestFontMetrics::everyTableEntryMeasuresItsAdvance()
{
    const GlyphAdvanceTable &table = LiberationSansAdvances();
    QCOMPARE(table.unitsPerEm, 2048);
    QCOMPARE(table.fallbackAdvance, kQuestionMark);
    QVERIFY(table.count > 2000);

    const double fallback = table.fallbackAdvance / kUnitsPerEm;
    // The walk starts at the space, so every gap from U+0020 up to the last entry is checked;
    // after each entry it resumes one past that entry's code point, which with ascending entries
    // visits each gap once.
    char32_t expected = 0x20;
    for (qsizetype i = 0; i < table.count; ++i) {
        const GlyphAdvance &entry = table.entries[i];
        for (; expected < entry.codePoint; ++expected)
            QCOMPARE(ArialAdvanceEm(expected), fallback);
        QCOMPARE(ArialAdvanceEm(entry.codePoint), entry.advance / kUnitsPerEm);
        expected = char32_t(entry.codePoint) + 1;
    }
}

void TestFontMetrics::textWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("name") << QStringLiteral("Estate of John Doe") << 17419;
    QTest::newRow("line breaks and tab measure 0") << QStringLiteral("A\r\nA\tA") << 3 * 1366;
    // U+1F600 is one character, so one "?" and not two.
    QTest::newRow("surrogate pair counts once")
        << QStringLiteral("A\U0001F600A") << 2 * 1366 + 1139;
    // An unpaired surrogate, whether high, low, or a high one ending the text, counts as one
    // fallback character.
    QTest::newRow("lone high surrogate")
        << (QStringLiteral("A") + QChar(0xD83D) + u'A') << 2 * 1366 + 1139;
    QTest::newRow("lone low surrogate")
        << (QStringLiteral("A") + QChar(0xDE00) + u'A') << 2 * 1366 + 1139;
    QTest::newRow("high surrogate at the end")
        << (QStringLiteral("A") + QChar(0xD83D)) << 1366 + 1139;
    QTest::newRow("missing character") << QStringLiteral("A\u4E00") << 1366 + 1139;
    QTest::newRow("outside Latin-1") << QStringLiteral("\u2014\u20AC") << 2048 + 1139;
}

void TestFontMetrics::textWidth()
{
    QFETCH(QString, text);
    QFETCH(int, units);
    // Widths scale linearly: "Estate of John Doe" is 17419 units, so at 12 points it is 17419 × 12
    // / 2048 = 102.06 points, and times 96 / 72 that is 136.09 pixels.
    const double points = units * 12.0 / kUnitsPerEm;
    QCOMPARE(TextWidthPoints(text, 12.0), points);
    QCOMPARE(TextWidthPoints(text, 10.0), units * 10.0 / kUnitsPerEm);
    QCOMPARE(TextWidthPixels96(text, 12.0), points * 96.0 / 72.0);
}

// The committed table must be what the installed font gives; skipped where the font or
// Debian's fontTools is not installed.
void TestFontMetrics::committedTableMatchesInstalledFont()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString script = QDir::cleanPath(QStringLiteral(TOLVANE5_TEST_DATA)
        + QStringLiteral("/../../scripts/fonts/make_width_table.py"));
    if (!QFileInfo::exists(python))
        QSKIP("no /usr/bin/python3");
    QVERIFY2(QFileInfo::exists(script), qPrintable(script));

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(python, {script, QStringLiteral("--check")});
    QVERIFY(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAll());
    // The script's exit code 77 is taken as a skip, with its output as the reason; any other
    // non-zero code or an abnormal exit fails with that output.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 77)
        QSKIP(qPrintable(output.trimmed()));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
        qPrintable(output));
}

QTEST_GUILESS_MAIN(TestFontMetrics)
#include "test_fontmetrics.moc"
