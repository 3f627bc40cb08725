#include "mergepage.h"

#include "answers/answerstore.h"
#include "answers/entrykinds.h"
#include "convert/conversions.h"
#include "convert/numberformat.h"
#include "messages/mergeposition.h"
#include "messages/reporterror.h"
#include "rtftext.h"
#include "words.h"

#include <array>
#include <optional>

namespace Tolvane5 {

namespace {

bool isKind(QChar c)
{
    switch (c.unicode()) {
    case u'*':
    case u'<':
    case u'$':
    case u'#':
    case u'+':
    case u'@':
    case u'%':
    case u'&':
    case u'^':
        return true;
    default:
        return false;
    }
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Kinds whose text prints in the override colour when the user has overridden the answer.
bool usesOverrideColour(QChar kind)
{
    return kind != u'@' && kind != u'&';
}

// Amount kinds: an empty answer prints nothing on a page that blanks its zeros.
QString renderAmount(QChar kind, const QString &answer, int page)
{
    const QString bare = RemoveCommasAndSigns(answer);
    if (bare.isEmpty() && IsBlankZeroPage(page))
        return QString();
    const double value = Str2Float_2(answer);
    if (kind == u'$')
        return GroupThousands(FormatFixed(value, 2));
    const QString whole = GroupThousands(FormatFixed(value, 0));
    if (kind == u'@')
        return whole.rightJustified(8, u' ');
    return whole;
}

// A marker as the scan reads it: where its characters stand in the text (line breaks inside it
// are skipped), its kind and answer index.
struct Marker
{
    QChar kind;
    int index = 0;
    qsizetype end = 0; // position behind the characters the marker takes
};

enum class MarkerScan { NotAMarker, Marker, PastEnd };

// Reads the marker that begins with the "/" at `slash`. `afterSlash` receives the position
// behind the line breaks that stand directly behind the slash, which the merge drops in any case.
MarkerScan readMarker(const QString &text, qsizetype slash, qsizetype &afterSlash, Marker &marker)
{
    const qsizetype n = text.size();
    auto skipBreaks = [&](qsizetype pos) {
        while (pos < n && isLineBreak(text.at(pos)))
            ++pos;
        return pos;
    };
    // The characters of the marker with its inner line breaks left out.
    struct
    {
        std::array<qsizetype, 6> at {};
        std::size_t count = 0;
        void push_back(qsizetype pos) { at[count++] = pos; }
        qsizetype back() const { return at[count - 1]; }
        std::size_t size() const { return count; }
    } chars;
    chars.push_back(slash);
    qsizetype pos = skipBreaks(slash + 1);
    afterSlash = pos;
    if (pos >= n)
        return MarkerScan::PastEnd;
    if (!isKind(text.at(pos)))
        return MarkerScan::NotAMarker;
    marker.kind = text.at(pos);
    chars.push_back(pos);

    int digits = 0;
    pos = skipBreaks(pos + 1);
    while (true) {
        if (pos >= n)
            return MarkerScan::PastEnd;
        if (!isDigit(text.at(pos)))
            return MarkerScan::NotAMarker;
        marker.index = marker.index * 10 + (text.at(pos).unicode() - u'0');
        chars.push_back(pos);
        ++digits;
        if (digits == 3)
            break;
        pos = skipBreaks(pos + 1);
        if (pos >= n)
            return MarkerScan::PastEnd;
        if (text.at(pos) == u'/')
            break;
    }
    // The marker takes 4, 5 or 6 characters by the value of its index, so "/$05/" takes
    // "/$05" and leaves its closing "/". The line breaks behind a first or second digit go
    // with the marker, so a closing "/" on the next line is taken too.
    const std::size_t length = marker.index < 10 ? 4 : marker.index < 100 ? 5 : 6;
    qsizetype next = digits < 3 ? skipBreaks(chars.back() + 1) : chars.back() + 1;
    while (chars.size() < length) {
        if (next >= n)
            return MarkerScan::PastEnd;
        chars.push_back(next++);
    }
    marker.end = chars.at[length - 1] + 1;
    return MarkerScan::Marker;
}

const QString kNoAnswer;

} // namespace

QString CheckBoxFontSwitch(const QString &text)
{
    if (!text.contains(u"Wingdings"))
        return {};
    const qsizetype table = text.indexOf(u"fonttbl");
    if (table < 0)
        return {};
    const qsizetype limit = text.size() - 4;
    qsizetype pos = table + 7;
    while (pos < limit) {
        pos = text.indexOf(u"\\f", pos);
        if (pos < 0 || pos >= limit)
            return {};
        qsizetype digitsEnd = pos + 2;
        while (digitsEnd < text.size() && digitsEnd - pos - 2 < 3 && isDigit(text.at(digitsEnd)))
            ++digitsEnd;
        if (digitsEnd == pos + 2) {
            pos += 2;
            continue;
        }
        const QString number = text.mid(pos + 2, digitsEnd - pos - 2);
        const qsizetype semicolon = text.indexOf(u';', digitsEnd);
        // The entry: up to and including its ";", at most 100 characters.
        const qsizetype entryEnd
            = std::min({semicolon < 0 ? text.size() : semicolon + 1, digitsEnd + 100, text.size()});
        if (QStringView(text)
                .sliced(digitsEnd, entryEnd - digitsEnd)
                .contains(u"WINGDINGS", Qt::CaseInsensitive))
            return QStringLiteral("\\f") + number + u' ';
        pos = entryEnd;
    }
    return {};
}

int PageMerger::GetNumFromText(const QString &text, qsizetype position)
{
    if (position >= text.size() - 4) {
        ReportError(21070);
        return -1;
    }
    // The usual size: a few digits up to a delimiter.
    int digits = 0;
    int value = 0;
    qsizetype end = position;
    for (; end < text.size() && digits < 9 && isDigit(text.at(end)); ++end, ++digits)
        value = value * 10 + (text.at(end).unicode() - u'0');
    if (digits > 0 && end < text.size()) {
        const QChar c = text.at(end);
        if (c == u' ' || c == u'\\' || c == u'{' || c == u'}')
            return value;
    }
    value = -1;
    QString collected;
    // Once a character after the first has made the number unreadable, no later one makes it
    // readable again: each is still reported, but the growing text is not read again, so a
    // long damaged run costs one pass instead of one pass per character.
    bool unreadable = false;
    for (qsizetype i = position; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ' || c == u'\\' || c == u'{' || c == u'}')
            break;
        if (!unreadable) {
            collected += c;
            if (const std::optional<qint32> read = ParseIntegerText(collected)) {
                value = *read;
                continue;
            }
            unreadable = collected.size() > 1;
        }
        ReportError(21060);
    }
    return value;
}

QString PageMerger::MergePage(const QString &text, const TAnswer &store, int page, int copy)
{
    const AnswerList answers = store.Page(page, copy);
    const QString boxFont = CheckBoxFontSwitch(text);
    // Where the merge is, for the messages it reports: page 0, variable 0 until the first marker.
    MergePosition position;

    // Dates are read against one today for the whole page.
    std::optional<QDate> today;

    QString out;
    out.reserve(text.size() + text.size() / 2);
    const QStringView source(text);
    const qsizetype n = text.size();
    // The scan stops at the fourth-last character.
    const qsizetype scanEnd = n - 4;
    // Template text from `copied` up to the scan position goes into the result in one piece.
    qsizetype copied = 0;
    auto copyUpTo = [&](qsizetype end) {
        out += source.sliced(copied, end - copied);
        copied = end;
    };
    // The scan stops only where a marker may begin (a slash) and where a font size is set
    // ("\fs" and a digit), both found with fast searches for one character: a size switch by
    // its "s", the rarest of its letters in a template. Inserted text is not scanned: an answer
    // that happens to hold "/$5/" prints as typed, so no answer can make the merge loop. The only
    // size switches inserted are those of a check box (what the user typed is escaped).
    auto findSizeSwitch = [&](qsizetype from) {
        for (qsizetype s = source.indexOf(u's', from + 2); s >= 0 && s - 2 < scanEnd;
             s = source.indexOf(u's', s + 1)) {
            if (source.at(s - 2) == u'\\' && source.at(s - 1) == u'f' && isDigit(source.at(s + 1)))
                return s - 2;
        }
        return n;
    };
    // Where the next size switch stands.
    qsizetype sizeSwitch = findSizeSwitch(0);
    qsizetype p = 0;
    while (p < scanEnd) {
        qsizetype slash = source.indexOf(u'/', p);
        if (slash < 0)
            slash = n;
        // The sizes set before the slash are in force for a check box behind it.
        for (; sizeSwitch < std::min(slash, scanEnd); sizeSwitch = findSizeSwitch(sizeSwitch + 3))
            m_fontSize = GetNumFromText(text, sizeSwitch + 3);
        if (slash >= scanEnd)
            break;
        p = slash;
        qsizetype afterSlash = p + 1;
        Marker marker;
        const MarkerScan scan = readMarker(text, p, afterSlash, marker);
        if (scan == MarkerScan::PastEnd)
            break;
        if (scan == MarkerScan::NotAMarker) {
            // The line breaks right behind a slash go in any case.
            if (afterSlash > p + 1) {
                copyUpTo(p + 1);
                copied = afterSlash;
            }
            p = afterSlash;
            continue;
        }
        copyUpTo(p);

        position.page = page;
        position.var = marker.index;
        const bool known = marker.index < answers.count();
        const QString &answer = known ? answers.text(marker.index) : kNoAnswer;
        const bool overridden = known && answers.ovRide(marker.index);
        QString rendered;
        switch (marker.kind.unicode()) {
        case u'$':
        case u'#':
        case u'+':
        case u'@':
            rendered = renderAmount(marker.kind, answer, page);
            break;
        case u'%':
            if (!answer.isEmpty()) {
                // Three decimals, or more where the fraction holds more: the printed percentage
                // is the one the amounts beside it were computed from.
                const std::optional<double> value = ReadAmount(answer);
                if (!value)
                    ReportMergeError(kUnreadableAmount, position);
                const double percent = value.value_or(0) * 100;
                rendered = TrimLeading(GroupThousands(FormatFixed(
                               percent, DecimalsToShow(percent, 3, kMostPercentDecimals))))
                    + u'%';
            }
            break;
        case u'&':
            rendered = boxFont + QStringLiteral("\\fs20 ") + (answer == u"X" ? u'x' : u'o')
                + QStringLiteral("\\fs") + QString::number(m_fontSize) + QStringLiteral(" \\f4 ");
            // The box goes back to the size in force; when that is no size (a malformed "\\fs"
            // left -1), "\\fs-1" switches nothing and the box's 10 points stay in force.
            if (m_fontSize < 0)
                m_fontSize = 20;
            break;
        case u'^':
            if (!today)
                today = QDate::currentDate();
            if (IsDateText(answer, *today))
                rendered = EscapeAnswerText(DateInWords(answer, *today));
            else {
                ReportMergeError(kNoDate, position);
                rendered = EscapeAnswerText(answer);
            }
            break;
        default: // "*" and "<"
            rendered = EscapeAnswerText(answer);
            break;
        }
        const bool marked = marker.index == m_mark.index;
        if (marked)
            out += m_mark.before;
        if (overridden && usesOverrideColour(marker.kind))
            out += QStringLiteral("\\cf1 ") + rendered + QStringLiteral("\\cf0 ");
        else
            out += rendered;
        if (marked)
            out += m_mark.after;
        p = marker.end;
        copied = p;
        // A size switch that began among the characters the marker took is gone with them.
        if (sizeSwitch < p)
            sizeSwitch = findSizeSwitch(p);
    }
    copyUpTo(n);
    return out;
}

} // namespace Tolvane5
