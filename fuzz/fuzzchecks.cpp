#include "fuzzchecks.h"

#include "answers/answerstore.h"
#include "casedifference.h"
#include "clientfile/clientfile.h"
#include "convert/layoutcodes.h"
#include "convert/numberformat.h"
#include "convert/textcodec.h"
#include "documents/mergepage.h"
#include "documents/pagedatafile.h"
#include "documents/rtftext.h"
#include "messages/reporterror.h"
#include "rtfsoundness.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "worksheets/worksheets.h"

#include <QStringList>

#include <cmath>

namespace {

// Counts the reports made while it lives and shows none of them.
class SilentReports
{
public:
    SilentReports()
        : m_scope([this](const ErrorReport &) { ++m_count; })
    { }
    int count() const { return m_count; }
    void clear() { m_count = 0; }

private:
    int m_count = 0; // declared first: it outlives the presenter that raises it
    ScopedErrorPresenter m_scope;
};

// ---- client file ----

// The lines a client file of this store has: the head, each copy block, the three sections.
qint64 expectedLineCount(const TAnswer &store)
{
    qint64 lines = 47;
    for (int page = 0; page < PageCount; ++page) {
        if (store.PgCt(page) >= 0)
            lines += qint64(std::min(store.PgCt(page), LastCopy) + 1)
                * (1 + 2 * qint64(AnswerCount(page)));
    }
    const Worksheets &grids = store.worksheets();
    return lines + 15 + 4 * grids.ASchedList.rowCount() + 13 * grids.KSchedList.rowCount()
        + 4 * grids.TSchedList.rowCount();
}

// ---- template merge ----

constexpr char16_t kKinds[] = u"*<$#+@%&^";
// Answers merged into the sound template; more add time, not cases.
constexpr int kMostAnswers = 12;

QString soundTemplate(int answers)
{
    QString text = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff4\\uc1\r\n"
        "{\\fonttbl{\\f2\\fnil\\fcharset2 Wingdings;}{\\f4\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl;\\red255\\green0\\blue0;}\r\n"
        "\\v\\'b7\\v0\r\n"
        "\\pard\\plain\\f4\\fs24 ");
    for (int index = 0; index < answers; ++index) {
        for (const char16_t *kind = kKinds; *kind; ++kind)
            text += QStringLiteral("{/%1%2/} ").arg(QChar(*kind)).arg(index);
        text += QStringLiteral("\\par\r\n");
    }
    return text + QStringLiteral("}\r\n");
}

struct MergeInput
{
    int page = 0;
    quint8 overrides = 0;
    QString templateText;
    QStringList answers;
};

MergeInput splitMergeInput(QByteArrayView bytes)
{
    MergeInput input;
    if (bytes.size() < 3)
        return input;
    input.page = quint8(bytes.at(0)) % PageCount;
    input.overrides = quint8(bytes.at(1));
    const bool utf16 = (quint8(bytes.at(2)) & 1) != 0;
    const QByteArrayView rest = bytes.sliced(3);
    qsizetype zero = rest.indexOf('\0');
    if (zero < 0)
        zero = rest.size();
    input.templateText = DecodeWindows1252(rest.data(), zero);
    if (zero == rest.size())
        return input;
    const QByteArrayView answerBytes = rest.sliced(zero + 1);
    QString answers;
    if (utf16) {
        // Code units as they come, lone surrogates included.
        answers.resize(answerBytes.size() / 2);
        for (qsizetype i = 0; i < answers.size(); ++i)
            answers[i] = QChar(
                char16_t(quint8(answerBytes.at(2 * i)) | quint8(answerBytes.at(2 * i + 1)) << 8));
    } else {
        answers = QString::fromUtf8(answerBytes);
    }
    input.answers = answers.split(QChar(0));
    return input;
}

QString mergeIntoSoundTemplate(PageMerger &merger, const TAnswer &store, int page, int answers)
{
    return merger.MergePage(soundTemplate(answers), store, page, 0);
}

// An answer as the store holds it: what was typed, as entry and reading leave it (without layout
// marks); every second answer also carries the program's layout, as a printout joins the lines
// of a row: the text, a paragraph break, the text again.
QString withProgramLayout(int index, const QString &typed)
{
    const QString text = WithoutLayoutMarks(typed);
    return index % 2 == 1 ? text + LayoutParagraphBreak() + text : text;
}

// Every control word of the merged sound template must come from the template or from the
// program: its layout codes, the override colour, the check boxes, and the line breaks and tabs
// of the text. A control word that only a typed text can have put there is the fault.
QString foreignControlWord(const QString &page, const AnswerList &answers, int shown)
{
    QHash<QString, int> allowed;
    // A text kind ("*", "<", and "^" when the answer is no date) prints the layout code.
    for (int index = 0; index < shown; ++index)
        allowed[QStringLiteral("par")] += 3 * int(answers.text(index).count(QChar(kLayoutMark)));
    // Seven kinds print in the override colour, and every answer has one check box.
    for (int index = 0; index < shown; ++index) {
        if (answers.ovRide(index)) {
            allowed[QStringLiteral("cf1")] += 7;
            allowed[QStringLiteral("cf0")] += 7;
        }
    }
    for (const QString &word : ControlWordCounts(u"\\f2 \\fs20 x\\fs24 \\f4 ").keys())
        allowed[word] += shown;
    const QHash<QString, int> inTemplate = ControlWordCounts(soundTemplate(shown));
    const QHash<QString, int> inPage = ControlWordCounts(page);
    for (auto it = inPage.cbegin(); it != inPage.cend(); ++it) {
        if (it.key() == u"line" || it.key() == u"tab")
            continue;
        if (it.value() > inTemplate.value(it.key()) + allowed.value(it.key()))
            return QStringLiteral("the control word \\%1 came from a typed text").arg(it.key());
    }
    return {};
}

// Whether a store still holds what a freshly created one does.
bool holdsNothing(const TAnswer &store)
{
    if (store.NoOfForm15_7 != 0 || store.NoOfForm22_3 != 0 || store.NoOfCPID != 0)
        return false;
    for (int page = 0; page < PageCount; ++page) {
        if (store.PgCt(page) != 0)
            return false;
        for (const Answer &answer : store.Page(page, 0)) {
            if (!answer.text.isEmpty() || answer.obj.OvRide)
                return false;
        }
    }
    const Worksheets &grids = store.worksheets();
    for (const WorksheetGrid *grid : {&grids.ASchedList, &grids.KSchedList, &grids.TSchedList}) {
        if (grid->rowCount() != 1 || !grid->row(0).join(QString()).isEmpty())
            return false;
    }
    return true;
}

QString roundTripFault(TAnswer &first, TAnswer &second)
{
    SilentReports reports;
    const QByteArray written = WriteClientFile(first);
    const qint64 lines = expectedLineCount(first);
    if (written.count('\n') != lines || written.count('\r') != lines
        || written.count("\r\n") != lines)
        return QStringLiteral("the written file has %1 line ends, not %2")
            .arg(written.count('\n'))
            .arg(lines);

    if (!ReadClientFile(DecodeFileText(written), second) || reports.count() != 0)
        return QStringLiteral("the written file was refused (%1 reports)").arg(reports.count());
    const QString difference = CaseDifference(first, second);
    if (!difference.isEmpty())
        return QStringLiteral("the written file reads back differently: ") + difference;
    if (WriteClientFile(second) != written)
        return QStringLiteral("writing the case again gives other bytes");
    return {};
}

} // namespace

void ResetReadStore(TAnswer &store)
{
    for (int page = 0; page < PageCount; ++page) {
        for (int copy = 0; copy <= std::min(store.PgCt(page), LastCopy); ++copy)
            store.PAnsw->resetList(page, copy);
        store.PgCt(page) = 0;
    }
    store.NoOfForm15_7 = 0;
    store.NoOfForm22_3 = 0;
    store.NoOfCPID = 0;
    store.VersionNo = kVersionNo;
    store.ErrFlag = false;
    store.worksheets().clearToOneEmptyRow();
}

QString CheckClientFileInput(QByteArrayView bytes, TAnswer &first, TAnswer &second)
{
    SilentReports reports;
    const ClientFileOpenResult result
        = ReadClientFileText(DecodeFileText(bytes.toByteArray()), first);
    // A refusal is reported once; a file read whole never; a file read in part once for its
    // missing end and once for what was cut.
    const int expected
        = !result.read ? 1 : int(!result.missing.isEmpty()) + int(!result.shortened.isEmpty());
    if (reports.count() != expected)
        return QStringLiteral("the reader gave %1 after %2 reports")
            .arg(result.read ? QStringLiteral("true") : QStringLiteral("false"))
            .arg(reports.count());

    // A store the reader left as it was created round-trips like any fresh store: that is
    // checked once, not again for every input refused at its head.
    if (holdsNothing(first)) {
        static const QString freshFault = roundTripFault(first, second);
        return freshFault;
    }
    return roundTripFault(first, second);
}

QString CheckSettingsInput(QByteArrayView bytes)
{
    SilentReports reports;
    const QString programFolder = QStringLiteral("/opt/tolvane5/bin");
    Settings settings;
    Folders folders = Folders::ForProgramFolder(programFolder);
    const QString text = DecodeFileText(bytes.toByteArray());
    ParseSettingsFile(text, settings, folders);
    if (!std::isfinite(settings.defaultHourlyRate))
        return QStringLiteral("the hourly rate is not finite");
    if (!(settings.windowMagnification >= 0.75 && settings.windowMagnification <= 4))
        return QStringLiteral("the magnification is %1").arg(settings.windowMagnification);
    if (settings.recentFiles.size() > text.count(u'\n') + text.count(u'\r') + 10)
        return QStringLiteral("%1 recent files from a text of %2 characters")
            .arg(settings.recentFiles.size())
            .arg(text.size());

    const QByteArray written = EncodeFileText(SettingsFileText(settings, folders));
    const qsizetype lines = 8 + settings.recentFiles.size();
    if (written.count("\r\n") != lines || written.count('\n') != lines
        || written.count('\r') != lines)
        return QStringLiteral("the written file has %1 lines, not %2")
            .arg(written.count('\n'))
            .arg(lines);

    Settings again;
    Folders foldersAgain = Folders::ForProgramFolder(programFolder);
    ParseSettingsFile(DecodeFileText(written), again, foldersAgain);
    if (again.recentFiles != settings.recentFiles
        || again.wordProcessorProgram != settings.wordProcessorProgram
        || foldersAgain.clientFiles != folders.clientFiles
        || FormatScientific(again.windowMagnification)
            != FormatScientific(settings.windowMagnification))
        return QStringLiteral("the written settings read back differently");
    if (EncodeFileText(SettingsFileText(again, foldersAgain)) != written)
        return QStringLiteral("writing the settings again gives other bytes");
    if (reports.count() != 0)
        return QStringLiteral("reading settings reported %1 errors").arg(reports.count());
    return {};
}

QString CheckPageDataInput(QByteArrayView bytes)
{
    const QString text = DecodeWindows1252(bytes.data(), bytes.size());
    // The smallest printed page has 26 answers.
    constexpr int kAnswers = 26;
    const QString fault = PageDataFileFault(text, kAnswers);
    // Line ends do not change what a file holds.
    QString lineFeeds = text;
    lineFeeds.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!lineFeeds.contains(u'\r') && PageDataFileFault(lineFeeds, kAnswers) != fault)
        return QStringLiteral("CR LF and LF line ends read differently");
    return {};
}

QString CheckMergeInput(QByteArrayView bytes, TAnswer &store)
{
    SilentReports reports;
    const MergeInput input = splitMergeInput(bytes);
    const AnswerList answers = store.Page(input.page, 0);
    const int count = std::min<int>(int(input.answers.size()), answers.count());
    for (int index = 0; index < count; ++index) {
        answers.setText(index, withProgramLayout(index, input.answers.at(index)));
        answers.setOvRide(index, (input.overrides >> (index % 8)) & 1);
    }

    QString fault;
    PageMerger merger;
    const QString merged = merger.MergePage(input.templateText, store, input.page, 0);
    if (!input.templateText.contains(u'/') && merged != input.templateText)
        fault = QStringLiteral("a template without a slash came back changed");
    RtfFileBytes(merged);

    const int shown = std::min(count, kMostAnswers);
    if (fault.isEmpty() && shown > 0) {
        const QString page = mergeIntoSoundTemplate(merger, store, input.page, shown);
        fault = RtfSoundnessFault(RtfFileBytes(page));
        if (fault.isEmpty())
            fault = foreignControlWord(page, answers, shown);
        // Markers the answers themselves hold print as typed; any other is one the merge left.
        QString typed;
        for (int index = 0; index < shown; ++index)
            typed += EscapeAnswerText(answers.text(index)) + QChar(0);
        for (const QString &marker : MarkersIn(page)) {
            if (fault.isEmpty() && !typed.contains(marker))
                fault = QStringLiteral("the marker %1 was left in the page").arg(marker);
        }
        // Without slashes in the answers no marker may be left at all.
        for (int index = 0; index < shown; ++index)
            answers.setText(index,
                withProgramLayout(index, QString(input.answers.at(index)).replace(u'/', u'|')));
        const QString plain = mergeIntoSoundTemplate(merger, store, input.page, shown);
        if (fault.isEmpty() && !MarkersIn(plain).isEmpty())
            fault = QStringLiteral("the marker %1 was left in the page")
                        .arg(MarkersIn(plain).constFirst());
    }
    store.PAnsw->resetList(input.page, 0);
    return fault;
}
