// The properties of the template merge target: any template merges, and answers of any text
// merged into a sound template give a sound page that holds only the program's control words.
#include "fuzzchecks.h"

#include "answers/answerstore.h"
#include "convert/layoutcodes.h"
#include "convert/textcodec.h"
#include "documents/mergepage.h"
#include "documents/rtftext.h"
#include "rtfsoundness.h"
#include "silentreports.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>

namespace Tolvane5 {

namespace {

constexpr char16_t kKinds[] = u"*<$#+@%&^";
// Answers merged into the sound template, one for each override bit of the input: each renders
// on its own, so more would add time, not cases.
constexpr int kMostAnswers = 8;

// A sound template that holds every marker kind for each of the answers `indices`.
QString soundTemplate(const QList<int> &indices)
{
    QString text = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff4\\uc1\r\n"
        "{\\fonttbl{\\f2\\fnil\\fcharset2 Wingdings;}{\\f4\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl;\\red255\\green0\\blue0;}\r\n"
        "\\v\\'b7\\v0\r\n"
        "\\pard\\plain\\f4\\fs24 ");
    for (const int index : indices) {
        for (const char16_t *kind = kKinds; *kind; ++kind)
            text += QStringLiteral("{/%1%2/} ").arg(QChar(*kind)).arg(index);
        text += QStringLiteral("\\par\r\n");
    }
    return text + QStringLiteral("}\r\n");
}

// The sound template of the first `answers` answers and its control words, made once for each
// number of answers.
struct SoundTemplate
{
    QString text;
    QHash<QString, int> controlWords;
};

const SoundTemplate &soundTemplateOfFirst(int answers)
{
    static const std::array<SoundTemplate, kMostAnswers + 1> templates = [] {
        std::array<SoundTemplate, kMostAnswers + 1> made;
        QList<int> indices;
        for (int count = 0; count <= kMostAnswers; ++count) {
            made[std::size_t(count)].text = soundTemplate(indices);
            made[std::size_t(count)].controlWords
                = ControlWordCounts(made[std::size_t(count)].text);
            indices.append(count);
        }
        return made;
    }();
    return templates[std::size_t(answers)];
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
    // Three kinds print the text ("*", "<", and "^" when the answer is no date): each layout code
    // as its control word, each " | " as a line break and each tab as a tab, at most.
    for (int index = 0; index < shown; ++index) {
        const QString &text = answers.text(index);
        allowed[QStringLiteral("par")] += 3 * int(text.count(QChar(kLayoutMark)));
        allowed[QStringLiteral("line")] += 3 * int(text.count(u'|'));
        allowed[QStringLiteral("tab")] += 3 * int(text.count(u'\t'));
    }
    // Seven kinds print in the override colour, and every answer has one check box.
    for (int index = 0; index < shown; ++index) {
        if (answers.ovRide(index)) {
            allowed[QStringLiteral("cf1")] += 7;
            allowed[QStringLiteral("cf0")] += 7;
        }
    }
    static const QList<QString> checkBoxWords
        = ControlWordCounts(u"\\f2 \\fs20 x\\fs24 \\f4 ").keys();
    for (const QString &word : checkBoxWords)
        allowed[word] += shown;
    const QHash<QString, int> &inTemplate = soundTemplateOfFirst(shown).controlWords;
    const QHash<QString, int> inPage = ControlWordCounts(page);
    for (auto it = inPage.cbegin(); it != inPage.cend(); ++it) {
        if (it.value() > inTemplate.value(it.key()) + allowed.value(it.key()))
            return QStringLiteral("the control word \\%1 came from a typed text").arg(it.key());
    }
    return {};
}

// The first `shown` answers of the page merged into a template with every marker kind for each:
// the page must be sound, hold only the program's control words, and no marker but those the
// answers themselves hold, which print as typed.
QString soundPageFault(const TAnswer &store, int page, int shown)
{
    const AnswerList answers = store.Page(page, 0);
    const QString merged = PageMerger().MergePage(soundTemplateOfFirst(shown).text, store, page, 0);
    QString fault = RtfSoundnessFault(RtfFileBytes(merged));
    if (fault.isEmpty())
        fault = foreignControlWord(merged, answers, shown);
    QString typed;
    for (int index = 0; index < shown; ++index)
        typed += EscapeAnswerText(answers.text(index)) + QChar(0);
    for (const QString &marker : MarkersIn(merged)) {
        if (fault.isEmpty() && !typed.contains(marker))
            fault = QStringLiteral("the marker %1 was left in the page").arg(marker);
    }
    return fault;
}

// Without slashes in the answers no marker may be left at all. An answer without a slash merges
// as it did in the sound page, so only those with one are merged again, with bars for slashes.
QString markerLeftFault(TAnswer &store, int page, const QStringList &typed, int shown)
{
    const AnswerList answers = store.Page(page, 0);
    QList<int> withSlash;
    for (int index = 0; index < shown; ++index) {
        if (typed.at(index).contains(u'/')) {
            answers.setText(
                index, withProgramLayout(index, QString(typed.at(index)).replace(u'/', u'|')));
            withSlash.append(index);
        }
    }
    if (withSlash.isEmpty())
        return {};
    const QStringList left
        = MarkersIn(PageMerger().MergePage(soundTemplate(withSlash), store, page, 0));
    return left.isEmpty()
        ? QString()
        : QStringLiteral("the marker %1 was left in the page").arg(left.constFirst());
}

// The first `shown` answers of the page merged into sound templates. Each of those merges starts
// afresh, so what they give depends on the page, these answers, their flags and today alone:
// answers met again (as most mutations of the template leave them) are not merged again.
QString soundAnswersFault(TAnswer &store, int page, const QStringList &typed, int shown)
{
    constexpr qsizetype kMostRemembered = 1 << 20;
    static QSet<std::size_t> held;
    const AnswerList answers = store.Page(page, 0);
    std::size_t key = qHashMulti(0, page, QDate::currentDate().toJulianDay());
    for (int index = 0; index < shown; ++index)
        key = qHashMulti(key, typed.at(index), answers.text(index), answers.ovRide(index));
    if (held.contains(key))
        return {};
    QString fault = soundPageFault(store, page, shown);
    if (fault.isEmpty())
        fault = markerLeftFault(store, page, typed, shown);
    if (fault.isEmpty()) {
        if (held.size() == kMostRemembered)
            held.clear();
        held.insert(key);
    }
    return fault;
}

} // namespace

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
    if (fault.isEmpty() && shown > 0)
        fault = soundAnswersFault(store, input.page, input.answers, shown);
    store.PAnsw->resetList(input.page, 0);
    return fault;
}

} // namespace Tolvane5
