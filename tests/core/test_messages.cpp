/*
 * Checks how a numeric error code becomes a report: the code divided by ten picks a catalogue
 * text, and its last digit picks an added instruction, so 21192 gives text 2119 with instruction
 * 2. An ErrorRecorder catches the reports made while it exists, so each test can read back code,
 * message, instruction and caller text. ReportMergeError adds a page and variable position to
 * texts that ask for one. The MessageLog tests show that an open log holds reports, and a nested
 * log hands them to the enclosing one when it ends. Only the end of the outermost log presents
 * them, even while an abort unwinds.
 */
#include "errorrecorder.h"
#include "messages/commandaborted.h"
#include "messages/messagelog.h"
#include "messages/reporterror.h"

#include <QtTest>

#include <stdexcept>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Each slot is one QtTest case, run in declaration order; a _data slot fills the rows of the slot
// of the same name, which then runs once per row.
class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void outsideAMergeThePositionIsZero();
    void catalogueTexts_data();
    void catalogueTexts();
    void unidentifiedMessages_data();
    void unidentifiedMessages();
    void addedInstructions_data();
    void addedInstructions();
    void composedMessage2118();
    void callerTextIsKeptNotShown();
    void standardErrorLine_data();
    void standardErrorLine();
    void twoReportsInARow();
    void logHoldsReportsUntilItEnds();
    void logEndingInAnAbortHandsOnEveryReport();
    void scopedPresenterPutsThePreviousBack();
};

// ReportError carries no merge position, so a text that asks for a position gets page 0 and
// variable 0.
void TestMessages::outsideAMergeThePositionIsZero()
{
    ErrorRecorder recorder;
    // Code 21182 names text 2118, whose catalogue text ends with "If available: Page - " (see
    // composedMessage2118), so the position is appended there.
    ReportError(21182);
    QVERIFY(recorder.reports().constFirst().message.endsWith(u"If available: Page - 0; Var - 0"_s));
}

// Each code is a text number times ten plus a digit; rows ending in 2 still compare only the text,
// since the digit leaves the message alone, as addedInstructions and composedMessage2118 show.
void TestMessages::catalogueTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // Trailing blanks, missing blanks and odd spacing are part of the texts.
    QTest::newRow("1100 no trailing blank") << 11000 << u"1100-Error messages go here"_s;
    QTest::newRow("1106 blank before dash")
        << 11060
        << u"1106 -You can't delete a file if it is currently opened. Click on File|New to clear "
           u"Tolvane and then delete the file. "_s;
    QTest::newRow("1129")
        << 11290 << u"1129-Bad Tag. Please call Brackenfield Software about this error. "_s;
    QTest::newRow("1155")
        << 11550
        << u"1155-Word Processing Error. You must have MS Word installed for Send to Word "
           u"Processor to work. If Word is not available, use the Print function which will send "
           u"the file to your default RTF editor - WordPad (Windows) or TextEdit (Mac). "_s;
    QTest::newRow("1201") << 12010
                          << u"1201-TotalForm14_0aPages. You have exceeded the 99-page limit for "
                             u"kin on Form 14.0. "_s;
    QTest::newRow("1208") << 12080
                          << u"1208-TotalSuitPages. You have exceeded the 99-page limit for suit "
                             u"expenses on Form 22.0. "_s;
    QTest::newRow("1402") << 14020 << u"1402-Form create error in multiple. "_s;
    QTest::newRow("1500 no blank") << 15000 << u"1500-Reserved."_s;
    QTest::newRow("1501 ends in backslash")
        << 15010
        << u"1501-The directory choice is not valid. You'll need to reset the default TL5file "
           u"location when the dialog opens. The default path is "
           u"C:\\Brackenfield\\Tolvane5\\Files\\"_s;
    QTest::newRow("1503") << 15030
                          << u"1503-The directory you chose does not exist or there is an access "
                             u"problem."_s;
    // Several groups share the placeholder text, and only 2000 ends it with a period and a blank;
    // the exact comparison keeps these differences from being evened out.
    QTest::newRow("1600 group text") << 16000 << u"1600-Error messages go here"_s;
    QTest::newRow("2000 with period") << 20000 << u"2000-Error messages go here. "_s;
    QTest::newRow("2108") << 21082 << u"2108-DisplayAbbrFileName. "_s;
    QTest::newRow("2119") << 21192
                          << u"2119-Str2Float_0. An error occurred while Tolvane was converting an "
                             u"entry to a real number. "_s;
    QTest::newRow("2120") << 21202
                          << u"2120-Str2Float_2. An error occurred while Tolvane was converting an "
                             u"entry to a real number. "_s;
    QTest::newRow("2121") << 21212
                          << u"2121-Str2Int. An error occurred while Tolvane was converting an "
                             u"entry to an integer number. "_s;
    QTest::newRow("2139") << 21390
                          << u"2139-Font reduction below zero. This error usually denotes a "
                             u"corrupt RTF file. Reinstallation may fix this problem. "_s;
    QTest::newRow("3301") << 33010
                          << u"3301-An error occurred when Tolvane attempted to open the client "
                             u"file. "_s;
    QTest::newRow("3302") << 33020
                          << u"3302-An error occurred when Tolvane checked the version number. "_s;
    QTest::newRow("3700 last") << 37000 << u"3700-Error messages go here"_s;
}

void TestMessages::catalogueTexts()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    ErrorRecorder recorder;
    // The int column is narrowed to quint16, the code type, so every row stays within 0 to 65535.
    ReportError(quint16(code));
    // The recorder is made fresh for each row, so exactly one report shows that one call makes one
    // report.
    QCOMPARE(recorder.reports().size(), 1);
    // The stored code is the whole five-digit value, last digit included, not the text number.
    QCOMPARE(recorder.reports().constFirst().code, quint16(code));
    QCOMPARE(recorder.reports().constFirst().message, message);
}

// Codes with no catalogue text fall back to "Unidentified error -  " (two blanks) and the code
// divided by ten, while the last digit still picks an instruction: 9999 gives 999 and digit 9,
// 65535 gives 6553 and digit 5.
void TestMessages::unidentifiedMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("digit");
    QTest::newRow("0") << 0 << u"Unidentified error -  0"_s << 0;
    QTest::newRow("9999") << 9999 << u"Unidentified error -  999"_s << 9;
    QTest::newRow("11340 default case") << 11340 << u"Unidentified error -  1134"_s << 0;
    QTest::newRow("16010 worksheet") << 16010 << u"Unidentified error -  1601"_s << 0;
    QTest::newRow("18012 hundredth copy") << 18012 << u"Unidentified error -  1801"_s << 2;
    QTest::newRow("21400 margins") << 21400 << u"Unidentified error -  2140"_s << 0;
    QTest::newRow("largest code") << 65535 << u"Unidentified error -  6553"_s << 5;
}

void TestMessages::unidentifiedMessages()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(int, digit);
    ErrorRecorder recorder;
    ReportError(quint16(code));
    QCOMPARE(recorder.reports().size(), 1);
    QCOMPARE(recorder.reports().constFirst().message, message);
    // Comparing against AddedInstruction(digit) rather than a fixed text ties the unidentified
    // case to the same digit table that addedInstructions checks.
    QCOMPARE(recorder.reports().constFirst().instruction, AddedInstruction(digit));
}

// Digit 0 means no instruction, an empty string; the texts are compared whole, so the missing
// trailing blank of digit 7 matters.
void TestMessages::addedInstructions_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("1") << 1
                       << u"One of Tolvane5 Demo's internal RTF or DAT files may be corrupted. If "
                          u"restarting doesn't fix the problem it may be necessary to reinstall "
                          u"Tolvane5 Demo. "_s;
    QTest::newRow("2") << 2
                       << u"You can probably click OK and continue. If this error persists, "
                          u"restart Tolvane5 Demo. If this is a date-related error, find the page "
                          u"and field and fix it. "_s;
    QTest::newRow("3") << 3 << u"Possible memory error. Close any other programs. "_s;
    QTest::newRow("4") << 4
                       << u"Possible disk access error. It may be necessary to reinstall "
                          u"Tolvane5 Demo. "_s;
    QTest::newRow("5") << 5
                       << u"An error occurred during a printing operation. Make sure your "
                          u"printer is ready. "_s;
    QTest::newRow("6") << 6
                       << u"No two entries on a worksheet can have the same record number. The "
                          u"problem can be repaired by assigning a non-conflicting record "
                          u"number. "_s;
    QTest::newRow("7 no trailing blank")
        << 7
        << u"Calculation Error. An error occurred as Tolvane5 Demo attempted to make the "
           u"calculations on the schedule or form above."_s;
    QTest::newRow("8") << 8
                       << u"This error is usually related to the Borland Database Engine "
                          u"installation or aliases. Consult the last section of the Tolvane5 "
                          u"Demo manual for solutions. "_s;
    QTest::newRow("9") << 9
                       << u"You must reduce the amount of text sent to the form referred to "
                          u"above. "_s;
}

void TestMessages::addedInstructions()
{
    QFETCH(int, digit);
    QFETCH(QString, instruction);
    ErrorRecorder recorder;
    // Whatever the digit, the message must stay that of 3301; only the instruction varies.
    ReportError(quint16(33010 + digit)); // message 3301 with each digit
    QCOMPARE(recorder.reports().constFirst().message,
        u"3301-An error occurred when Tolvane attempted to open the client file. "_s);
    QCOMPARE(recorder.reports().constFirst().instruction, instruction);
}

// Both codes name text 2118, so both messages match; only the last digit differs, 2 bringing
// AddedInstruction(2) and 0 bringing none.
void TestMessages::composedMessage2118()
{
    const QString catalogueText
        = u"2118-Str2Float_P. An error occurred while Tolvane was converting an entry to a real "
          u"number. This can occur when a date field contains text that it cannot read. When in "
          u"doubt, use MM/DD/YY format and let Tolvane do the conversions. If available: Page - "_s;
    ErrorRecorder recorder;
    // The pair is page 22 and variable 14, appended as "22; Var - 14" behind the catalogue text.
    ReportMergeError(21182, {22, 14});
    ReportMergeError(21180, {22, 14});

    QCOMPARE(recorder.reports().size(), 2);
    QCOMPARE(recorder.reports().at(0).message, catalogueText + u"22; Var - 14"_s);
    QCOMPARE(recorder.reports().at(0).instruction, AddedInstruction(2));
    QCOMPARE(recorder.reports().at(1).message, catalogueText + u"22; Var - 14"_s);
    QCOMPARE(recorder.reports().at(1).instruction, QString());
}

// The caller text passed to ReportError is kept in callerText only; it must not show in the
// message or in the instruction the user reads.
void TestMessages::callerTextIsKeptNotShown()
{
    ErrorRecorder recorder;
    ReportError(14010, u"Components2Answers"_s);
    const ErrorReport &report = recorder.reports().constFirst();
    QCOMPARE(report.callerText, u"Components2Answers"_s);
    QCOMPARE(report.message, u"1401-Clear page error in Main. "_s);
    QVERIFY(!report.instruction.contains(u"Components2Answers"_s));
}

// A line is the code, a tab and the message, then a tab and the instruction only when there is
// one, and a newline; 14020 has digit 0 and so no second tab.
void TestMessages::standardErrorLine_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("no instruction: no second tab")
        << 14020 << u"14020\t1402-Form create error in multiple. \n"_s;
    QTest::newRow("with instruction")
        << 21212
        << u"21212\t2121-Str2Int. An error occurred while Tolvane was converting an entry to an "
           u"integer number. \tYou can probably click OK and continue. If this error persists, "
           u"restart Tolvane5 Demo. If this is a date-related error, find the page and field and "
           u"fix it. \n"_s;
    QTest::newRow("unidentified")
        << 9999
        << u"9999\tUnidentified error -  999\tYou must reduce the amount of text sent to the "
           u"form referred to above. \n"_s;
}

void TestMessages::standardErrorLine()
{
    QFETCH(int, code);
    QFETCH(QString, line);
    // ComposeErrorReport builds the report from a code and a caller text; the caller text must not
    // reach the formatted line.
    QCOMPARE(ErrorReportLine(ComposeErrorReport(quint16(code), u"caller"_s)), line);
}

// 21202 brings instruction 2; the next report, 14020, must come with none, so nothing carries over
// from one report to the next.
void TestMessages::twoReportsInARow()
{
    ErrorRecorder recorder;
    ReportError(21202);
    ReportError(14020);
    QCOMPARE(recorder.codes(), (QList<int> {21202, 14020}));
    QCOMPARE(recorder.reports().at(1).instruction, QString());
}

void TestMessages::logHoldsReportsUntilItEnds()
{
    ErrorRecorder recorder;
    {
        // The outer log stands for a command and the inner one for a job within it.
        MessageLog command;
        ReportError(21202);
        {
            MessageLog job;
            ReportError(21182);
            // The job's log counts only the report made while it was open, not 21202 from before
            // it.
            QCOMPARE(job.size(), 1);
        }
        // The job's report went to the command's log, behind the one before it.
        QCOMPARE(command.size(), 2);
        QCOMPARE(command.reports().at(1).code, quint16(21182));
        ReportError(14020);
        // While the command's log is open, nothing has reached the recorder yet.
        QCOMPARE(recorder.codes(), QList<int>());
    }
    // Ending the outermost log presents every held report in the order they were made.
    QCOMPARE(recorder.codes(), (QList<int> {21202, 21182, 14020}));
    // With no log open a report is shown at once.
    ReportError(33010);
    QCOMPARE(recorder.codes().size(), 4);
}

void TestMessages::logEndingInAnAbortHandsOnEveryReport()
{
    // A presenter that fails for one report: the others are still shown, and nothing leaves the
    // log's end, which may run while an abort unwinds.
    QList<int> shown;
    // The presenter records each report it is handed and throws for 21212, the first one, so the
    // log must go on to 18012 after a failure.
    ScopedErrorPresenter failing([&shown](const ErrorReport &report) {
        shown.append(report.code);
        if (report.code == 21212)
            throw std::runtime_error("no dialog");
    });
    try {
        // This log ends while the CommandAborted throw unwinds; an exception leaving its
        // destructor then would call std::terminate, so the presenter's failure has to stay inside
        // it.
        MessageLog job;
        ReportError(21212);
        ReportError(18012);
        throw CommandAborted();
    } catch (const CommandAborted &) { }
    // Both reports were handed on, in order, although the first made the presenter throw.
    QCOMPARE(shown, (QList<int> {21212, 18012}));
}

void TestMessages::scopedPresenterPutsThePreviousBack()
{
    // While the inner recorder exists it gets the reports, and once it ends the outer one gets
    // them again.
    ErrorRecorder outer;
    {
        ErrorRecorder inner;
        ReportError(33020);
        // 33020 went only to the inner recorder; the outer one, checked below, never sees it.
        QCOMPARE(inner.codes(), QList<int> {33020});
    }
    ReportError(33010);
    QCOMPARE(outer.codes(), QList<int> {33010});
}

QTEST_GUILESS_MAIN(TestMessages)
#include "test_messages.moc"
