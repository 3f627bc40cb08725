// The history of what was printed: snapshots kept, listed and read back, a damaged one reported,
// and what differs between a case as printed and the case now, in the words of the screens.

#include "answers/answernames.h"
#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "find/findentries.h"
#include "history/printsnapshots.h"
#include "history/snapshotdifferences.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// A fixed moment shared by the tests; the snapshot file name is checked against its digits below.
const QDateTime kMay12 = QDateTime(QDate(2026, 5, 12), QTime(10, 42, 7));

// One line per difference, field, then and now, so a whole list compares at once and a failure
// shows all of it.
QStringList lines(const QList<SnapshotDifference> &differences)
{
    QStringList result;
    // An empty then or now shows as nothing between the bars, as in "Name of the financial
    // institution |  | First Federal Bank".
    for (const SnapshotDifference &d : differences)
        result.append(d.field + u" | "_s + d.then + u" | "_s + d.now);
    return result;
}

// The where of each difference, in the same order as lines, so the two lists line up entry for
// entry.
QStringList places(const QList<SnapshotDifference> &differences)
{
    QStringList result;
    for (const SnapshotDifference &d : differences)
        result.append(d.where);
    return result;
}

void addRow(WorksheetGrid &grid, const QStringList &cells)
{
    // A new case holds one empty row: the first row filled takes its place.
    int row = grid.rowCount();
    // Only a grid of exactly one row, with that row empty, has the row reused; any other grid gets
    // a new row appended.
    if (row == 1 && grid.rowIsEmpty(0))
        row = 0;
    else
        grid.appendRow();
    // Only the cells given are set; a {} entry writes an empty cell, and later columns keep what
    // they held.
    for (int column = 0; column < cells.size(); ++column)
        grid.setCell(column, row, cells.at(column));
}

// Built once, on first use, from the PSF folder of the build, and shared by both difference tests.
const FieldLabels &installedLabels()
{
    static const FieldLabels labels(PageFieldEntries(QStringLiteral(TOLVANE5_BIN_DIR "/PSF")));
    return labels;
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void snapshotsAreKeptListedNewestFirstAndReadBack();
    void untitledCaseKeepsItsSnapshotsUnderUntitled();
    void oldestSnapshotsGoBeyondTheLimit();
    void damagedSnapshotsAreReported_data();
    void damagedSnapshotsAreReported();
    void answerDifferencesNameThePageAndTheField();
    void worksheetDifferencesNameTheRow();

private:
    // Held by pointer so that init can replace it before each test and each data row: the old
    // folder is dropped and every run starts with an empty settings tree.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_settings;
};

void TestHistory::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The settings folder sits inside the scratch root, so history written by one test never
    // reaches the next.
    m_settings = m_root->filePath(u"Brackenfield/Tolvane5"_s);
}

void TestHistory::snapshotsAreKeptListedNewestFirstAndReadBack()
{
    // The case file is never written: only its path names the history folder.
    const QString caseFile = m_root->filePath(u"Files/Smith.tl5"_s);
    CaseData printed;
    printed.store().Page(0, 0).setText(Page00::CaseNumber, u"2026 WD 0042"_s);
    QCOMPARE(KeepPrintSnapshot(m_settings, caseFile, printed.store(), PrintAction::SaveAsPdf,
                 {u"Form 14.0"_s, u"Form 14.1"_s}, u"/home/a/Smith.pdf"_s, kMay12),
        QString());
    // The case number changes between the two prints, so each snapshot must hold the case as it
    // was at its own print.
    printed.store().Page(0, 0).setText(Page00::CaseNumber, u"2026 WD 0043"_s);
    QCOMPARE(KeepPrintSnapshot(m_settings, caseFile, printed.store(), PrintAction::PreviewPrint,
                 {u"Retainer Agreement"_s}, QString(), kMay12.addDays(1)),
        QString());

    const QString folder = CaseHistoryFolder(m_settings, caseFile);
    // The history folder is named after the case file's name, under History in the settings
    // folder.
    QCOMPARE(folder, m_settings + u"/History/Smith.tl5"_s);
    const PrintSnapshotList list = ListPrintSnapshots(folder);
    QCOMPARE(list.damaged, QStringList());
    // Listing is newest first: the second print, one day later, comes first.
    QCOMPARE(list.snapshots.size(), std::size_t(2));
    const PrintSnapshot &newest = list.snapshots.front();
    const PrintSnapshot &oldest = list.snapshots.back();
    QCOMPARE(newest.printedAt, kMay12.addDays(1));
    QCOMPARE(newest.action, PrintAction::PreviewPrint);
    QCOMPARE(oldest.printedAt, kMay12);
    QCOMPARE(oldest.action, PrintAction::SaveAsPdf);
    QCOMPARE(oldest.papers, QStringList({u"Form 14.0"_s, u"Form 14.1"_s}));
    QCOMPARE(oldest.caseFile, caseFile);
    QCOMPARE(oldest.output, u"/home/a/Smith.pdf"_s);
    // A print with no output file keeps an empty output.
    QCOMPARE(newest.output, QString());
    // The snapshot is named after its case and moment, beside its record.
    QVERIFY2(QFileInfo(oldest.copyPath).fileName().startsWith(u"Smith-20260512-104207-"_s),
        qPrintable(oldest.copyPath));
    // Each copy has a record file beside it; together they make up one snapshot.
    QVERIFY(QFileInfo::exists(oldest.recordPath()));

    // The snapshot is a client file: the case as it was printed then, not as it is now.
    CaseData then;
    // ReadPrintSnapshot reads the copy into a fresh store and reports whether it was read whole.
    const RecoveryCopyRead read = ReadPrintSnapshot(oldest, then.store());
    QVERIFY2(read.whole, qPrintable(read.damage));
    QCOMPARE(then.store().Page(0, 0).text(Page00::CaseNumber), u"2026 WD 0042"_s);
    CaseData opened;
    // The newest copy also opens as an ordinary client file and holds the later case number.
    QVERIFY(OpenClientFile(newest.copyPath, opened.store()).whole());
    QCOMPARE(opened.store().Page(0, 0).text(Page00::CaseNumber), u"2026 WD 0043"_s);
}

void TestHistory::untitledCaseKeepsItsSnapshotsUnderUntitled()
{
    CaseData untitled;
    // An empty case file path stands for an untitled case: its history goes under History/Untitled
    // and its record keeps an empty case file.
    QCOMPARE(KeepPrintSnapshot(m_settings, QString(), untitled.store(),
                 PrintAction::ExportForFiling, {u"Form 22.0"_s}, u"/home/a/packet"_s, kMay12),
        QString());
    const PrintSnapshotList list = ListPrintSnapshots(m_settings + u"/History/Untitled"_s);
    QCOMPARE(list.snapshots.size(), std::size_t(1));
    QCOMPARE(list.snapshots.front().caseFile, QString());
    QCOMPARE(list.snapshots.front().action, PrintAction::ExportForFiling);
}

void TestHistory::oldestSnapshotsGoBeyondTheLimit()
{
    // A history that is full already, written the quick way: small snapshots one minute apart.
    const QString caseFile = m_root->filePath(u"Smith.tl5"_s);
    const QString folder = CaseHistoryFolder(m_settings, caseFile);
    QVERIFY(QDir().mkpath(folder));
    // Writes the limit's worth of minimal pairs named old-0 upward, with old-k dated k minutes
    // after kMay12. Each pair is a copy of a few bytes and a record of header, time, action, two
    // empty lines and one paper.
    for (int k = 0; k < kMostSnapshotsPerCase; ++k) {
        const QString name = folder + u"/old-"_s + QString::number(k);
        const QString when = kMay12.addSecs(60 * k).toString(Qt::ISODateWithMs);
        QVERIFY(WriteBytes(name + u".tl5"_s, "Tolvane5\r\n"));
        QVERIFY(WriteBytes(name + u".printed"_s,
            "Tolvane5 print snapshot\n" + when.toUtf8() + "\nPreview/Print\n\n\nForm 14.0\n"));
    }
    CaseData store;
    // One more print, thirty days later, makes the count one above the limit.
    QCOMPARE(KeepPrintSnapshot(m_settings, caseFile, store.store(), PrintAction::PreviewPrint,
                 {u"Form 14.0"_s}, QString(), kMay12.addDays(30)),
        QString());
    const PrintSnapshotList list = ListPrintSnapshots(folder);
    // The list is back at the limit. The new snapshot is first and old-1, one minute after kMay12,
    // is last, so exactly old-0 went.
    QCOMPARE(list.snapshots.size(), std::size_t(kMostSnapshotsPerCase));
    QCOMPARE(list.snapshots.front().printedAt, kMay12.addDays(30));
    QCOMPARE(list.snapshots.back().printedAt, kMay12.addSecs(60));
    // The oldest went whole: neither its copy nor its record is left.
    QVERIFY(!QFileInfo::exists(folder + u"/old-0.tl5"_s));
    QVERIFY(!QFileInfo::exists(folder + u"/old-0.printed"_s));
}

void TestHistory::damagedSnapshotsAreReported_data()
{
    // Each row gives a record, a copy and a piece of text expected in the damage report, whether
    // the listing or the reading gives it.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("copy"); // empty: the copy is missing
    QTest::addColumn<QString>("damage"); // what the list or the reading says

    // A valid header and time; the rows add what follows them.
    const QByteArray head = "Tolvane5 print snapshot\n2026-05-12T10:42:07.000\n";
    CaseData store;
    // A whole client file of an empty case, for the rows whose record is meant to list.
    const QByteArray whole = WriteClientFile(store.store());
    QTest::newRow("not a record") << QByteArray("Smith's notes\n") << whole
                                  << u"is not a record of a print"_s;
    QTest::newRow("record cut off") << QByteArray(head + "Save as PDF\n/home/a.tl5") << whole
                                    << u"is not a record of a print"_s;
    QTest::newRow("unknown action") << QByteArray(head + "Faxed\n/home/a.tl5\n/home/a.pdf\n")
                                    << whole << u"what was done cannot be read"_s;
    QTest::newRow("bad date") << QByteArray(
        "Tolvane5 print snapshot\nMay 12\nSave as PDF\n/home/a.tl5\n/home/a.pdf\n")
                              << whole << u"its date"_s;
    QTest::newRow("copy missing") << QByteArray(head + "Save as PDF\n/home/a.tl5\n/home/a.pdf\n")
                                  << QByteArray() << u"the case it printed is missing"_s;
    // Listed by its record, refused when read: the case it printed is cut off.
    QTest::newRow("copy cut off") << QByteArray(head + "Save as PDF\n/home/a.tl5\n/home/a.pdf\n")
                                  << whole.left(whole.size() / 2) << u"ends"_s;
    // A copy whose bytes are not a client file of this program; the damage text must contain 3301.
    QTest::newRow("copy of another program")
        << QByteArray(head + "Save as PDF\n/home/a.tl5\n/home/a.pdf\n")
        << QByteArray("WordPerfect\r\n") << u"3301"_s;
}

void TestHistory::damagedSnapshotsAreReported()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, copy);
    QFETCH(QString, damage);

    // All rows share the history folder of a case named a.tl5; init gives each row a fresh
    // settings tree.
    const QString folder = CaseHistoryFolder(m_settings, u"a.tl5"_s);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(WriteBytes(folder + u"/a.printed"_s, record));
    // An empty copy in the data means no copy file is written at all.
    if (!copy.isEmpty())
        QVERIFY(WriteBytes(folder + u"/a.tl5"_s, copy));

    const PrintSnapshotList list = ListPrintSnapshots(folder);
    // A record the listing rejects must be the only damaged entry, named by its record file. A
    // record that lists must instead fail when its copy is read.
    if (list.snapshots.empty()) {
        QCOMPARE(list.damaged.size(), 1);
        QVERIFY2(list.damaged.first().contains(damage), qPrintable(list.damaged.first()));
        QVERIFY(list.damaged.first().contains(u"a.printed"_s));
        return;
    }
    // A listed snapshot leaves no damaged entries.
    QCOMPARE(list.damaged, QStringList());
    CaseData then;
    const RecoveryCopyRead read = ReadPrintSnapshot(list.snapshots.front(), then.store());
    QVERIFY(!read.whole);
    QVERIFY2(read.damage.contains(damage), qPrintable(read.damage));
}

void TestHistory::answerDifferencesNameThePageAndTheField()
{
    CaseData then;
    CaseData now;
    // Both cases start alike, with page 12 at PgCt 0, so only the changes below can differ.
    for (CaseData *data : {&then, &now}) {
        data->store().Page(0, 0).setText(Page00::CaseNumber, u"2026 WD 0042"_s);
        data->store().Page(1, 0).setText(Page01::FeePercentage, u"0.3333"_s);
        data->store().PgCt(12) = 0;
    }
    // Entered answers: a text, a tick, a percentage, a memo.
    now.store().Page(0, 0).setText(Page00::CaseNumber, u"2026 WD 0043"_s);
    now.store().Page(1, 0).setText(Page01::SettledForTotal, u"X"_s);
    // Percentages show as such: 0.3333 then reads 33.33% and 0.25 now reads 25.00%.
    now.store().Page(1, 0).setText(Page01::FeePercentage, u"0.25"_s);
    // A " | " in the memo shows as a line break in the difference, and now's empty memo shows as
    // nothing.
    then.store().Page(1, 0).setText(Page01::DeathCause, u"A fall | at work"_s);
    // A calculated figure differs: left out, it follows from the entries ...
    now.store().Page(1, 0).setText(Page01::TotalSettlement, u"100,000.00"_s);
    // ... unless the lawyer typed over it on either side.
    then.store().Page(1, 0).setText(Page01::FairAmount, u"90,000.00"_s);
    // Only then is overridden here. The difference is still listed, and now's side, not
    // overridden, is marked (calculated).
    then.store().Page(1, 0).setOvRide(Page01::FairAmount, true);
    now.store().Page(1, 0).setText(Page01::FairAmount, u"95,000.00"_s);
    // A copy of a multi-copy page added since, and one the case does not save.
    now.store().PgCt(12) = 1;
    now.store().Page(12, 1).setText(Page12::InstitutionName, u"First Federal Bank"_s);
    // Copy 5 lies beyond then's PgCt of 0 and must not appear in the list.
    then.store().Page(12, 5).setText(Page12::InstitutionName, u"Not in the client file"_s);

    const QList<SnapshotDifference> found
        = SnapshotDifferences(then.store(), now.store(), installedLabels());
    // The comparison is order-sensitive: the page 0 field comes first, then the page 1 fields, and
    // the page 12 copy last.
    QCOMPARE(lines(found),
        QStringList({
            u"Case number | 2026 WD 0042 | 2026 WD 0043"_s,
            u"The claims are settled for the total sum of | not ticked | ticked"_s,
            u"The applicant believes the settlement is fair and reasonable (Amount found fair and "
            u"reasonable: the accounting rows marked Gross Settlement) | 90,000.00 | "
            u"95,000.00 (calculated)"_s,
            u"How the death was caused | A fall\nat work | "_s,
            u"Contingent fee (percentage of the recovery) | 33.33% | 25.00%"_s,
            u"Name of the financial institution |  | First Federal Bank"_s,
        }));
    const QStringList where = places(found);
    // Places name the screen, then the copy: General Information for page 0, Form 14.0 for page 1,
    // and Form 22.3 ending in ", copy 2" for page 12 copy 1.
    QVERIFY2(where.first().startsWith(u"General Information"_s), qPrintable(where.first()));
    QVERIFY2(where.at(1).startsWith(u"Form 14.0"_s), qPrintable(where.at(1)));
    QVERIFY2(where.last().startsWith(u"Form 22.3"_s) && where.last().endsWith(u", copy 2"_s),
        qPrintable(where.last()));
}

void TestHistory::worksheetDifferencesNameTheRow()
{
    CaseData then;
    CaseData now;
    // Both cases get the same three kin rows and two accounting rows; the first addRow fills the
    // empty row a new case holds.
    for (CaseData *data : {&then, &now}) {
        WorksheetGrid &kin = data->worksheets().KSchedList;
        addRow(kin, {u"Ann Smith"_s, u"1 Elm St"_s, {}, u"Daughter"_s});
        addRow(kin, {u"Bob Smith"_s, u"2 Elm St"_s, {}, u"Son"_s});
        addRow(kin, {u"Cal Smith"_s, u"3 Elm St"_s, {}, u"Son"_s});
        WorksheetGrid &accounting = data->worksheets().ASchedList;
        addRow(accounting, {u"Settlement"_s, u"Gross Settlement"_s, {}, u"100,000.00"_s});
        addRow(accounting, {u"Funeral | home"_s, u"Funeral/Burial Exps"_s, {}, u"9,000.00"_s});
    }
    // A person inserted between two others is one row added, not two rows changed.
    WorksheetGrid &kin = now.worksheets().KSchedList;
    // Inserts at row index 1 by hand: append a row, shift rows 2 and 1 down one place, then clear
    // row 1 and fill in the new person.
    kin.appendRow();
    kin.row(3) = kin.row(2);
    kin.row(2) = kin.row(1);
    // A full row of KinColumn::Count empty cells.
    kin.row(1) = QStringList(KinColumn::Count, QString());
    kin.setCell(KinColumn::Name, 1, u"Abe Smith"_s);
    kin.setCell(KinColumn::Relationship, 1, u"Son"_s);
    // A mark and an amount changed.
    kin.setCell(KinColumn::Form14_1, 3, u"X"_s);
    // Row index 1 of the accounting worksheet is listed as Row 2.
    now.worksheets().ASchedList.setCell(AccountingColumn::Amount, 1, u"9,500.00"_s);
    // An empty row prints nothing: not a difference.
    now.worksheets().ASchedList.appendRow();
    // A time entry of the printed case is gone.
    addRow(then.worksheets().TSchedList, {u"Call"_s, u"05/01/2026"_s, u"0.5"_s, u"200.00"_s});

    // Expected: the inserted row as one addition with its filled cells joined; the mark on index
    // 3, index 2 when printed, as Row 4 (row 3 when printed); the amount as Row 2; the gone time
    // entry as Row 1 removed. The appended empty row gives nothing.
    const QList<SnapshotDifference> found
        = SnapshotDifferences(then.store(), now.store(), installedLabels());
    QCOMPARE(lines(found),
        QStringList({
            u"Row 2 added |  | Abe Smith, Son"_s,
            u"Row 4 (row 3 when printed), 14.1 Waiver/Consent | not ticked | ticked"_s,
            u"Row 2, Amount | 9,000.00 | 9,500.00"_s,
            u"Row 1 removed | 05/01/2026, Call, 0.5 | "_s,
        }));
    // Each difference names its worksheet screen, in the same order as the lines above.
    QCOMPARE(places(found),
        QStringList({u"Kin/Claimant Worksheet"_s, u"Kin/Claimant Worksheet"_s,
            u"Accounting Worksheet"_s, u"Time/Services Worksheet"_s}));
}

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
