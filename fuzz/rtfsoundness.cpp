/*
 * Checks the bytes of a saved RTF document against the rules its header states, finds variable
 * markers in a text, and counts the control words of an RTF text. RtfSoundnessFault makes one pass
 * over the bytes, keeping a group depth, and returns the first fault it meets. MarkersIn runs one
 * shared regular expression over the whole text. ControlWordCounts counts by views into its input
 * and copies each distinct word into a QString only at the end, so the result does not point into
 * the input.
 */
#include "rtfsoundness.h"

#include <QRegularExpression>
#include <QStringList>

namespace Tolvane5 {

QString RtfSoundnessFault(const QByteArray &bytes)
{
    if (!bytes.startsWith("{\\rtf"))
        return QStringLiteral("the document does not begin with {\\rtf");
    // Line ends after the last brace are trimmed so the outer group may close just before them;
    // for "{\rtf1}\r\n", size 9, end becomes 7, and the brace at 6 passes i + 1 == end.
    qsizetype end = bytes.size();
    while (end > 0 && (bytes.at(end - 1) == '\r' || bytes.at(end - 1) == '\n'))
        --end;
    int depth = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        if (c >= 128 || (c < 32 && c != '\r' && c != '\n' && c != '\t'))
            return QStringLiteral("byte %1 at %2 is not printable ASCII").arg(c).arg(i);
        // This check and the next accept line ends only as CR LF pairs: a CR as the last byte
        // fails here, and an LF first or after any other byte fails below.
        if (c == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n'))
            return QStringLiteral("a carriage return without a line feed at %1").arg(i);
        if (c == '\n' && (i == 0 || bytes.at(i - 1) != '\r'))
            return QStringLiteral("a line feed without a carriage return at %1").arg(i);
        // A line break after a backslash is not skipped, so its CR LF still goes through the
        // checks above.
        if (c == '\\') {
            // The character behind a backslash is never a group: \{ \} \\ are text, and a
            // control word's first letter is no brace either.
            if (i + 1 < bytes.size() && bytes.at(i + 1) != '\r' && bytes.at(i + 1) != '\n')
                ++i;
            continue;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
            if (depth < 0)
                return QStringLiteral("a closing brace at %1 has no group to close").arg(i);
            // Only trimmed line ends may follow the outer group; in "{\rtf1}{}" the first closing
            // brace already fails.
            if (depth == 0 && i + 1 != end)
                return QStringLiteral("the outer group closes at %1, before the end").arg(i);
        }
    }
    // For "{\rtf1{" the depth ends at 2.
    if (depth != 0)
        return QStringLiteral("%1 groups are left open at the end").arg(depth);
    return {};
}

QStringList MarkersIn(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("/[*<$#+@%&^][0-9]{1,3}/"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

QHash<QString, int> ControlWordCounts(QStringView rtf)
{
    const auto isLetter
        = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Counted by views into the text, so that a word standing many times is copied once.
    QHash<QStringView, int> views;
    // Stopping one short of the end leaves a lone trailing backslash uncounted.
    for (qsizetype i = 0; i + 1 < rtf.size(); ++i) {
        if (rtf.at(i) != u'\\')
            continue;
        const QChar next = rtf.at(i + 1);
        if (isLetter(next)) {
            qsizetype end = i + 1;
            while (end < rtf.size() && isLetter(rtf.at(end)))
                ++end;
            if (end < rtf.size() && rtf.at(end) == u'-')
                ++end;
            while (end < rtf.size() && isDigit(rtf.at(end)))
                ++end;
            // The key spans the letters, an optional '-' and the digits; "\li-360" counts as
            // "li-360", and the space that ends a word is not part of it.
            ++views[rtf.sliced(i + 1, end - i - 1)];
            // The loop's ++i then resumes at the first character after the word, which may be
            // another backslash, as in "\b\i".
            i = end - 1;
        } else if (next == u'\r' || next == u'\n') {
            ++views[u"par"];
            // Skips the CR or LF behind the backslash; in CR LF the LF that follows is then read
            // as ordinary text.
            ++i;
        } else {
            if (next != u'\\' && next != u'{' && next != u'}')
                ++views[rtf.sliced(i + 1, 1)];
            // In "\\par" the escaped second backslash is skipped here, so "par" is not counted.
            ++i; // the symbol's character is no backslash of its own
        }
    }
    // Keys become QStrings here so the returned hash no longer refers to rtf.
    QHash<QString, int> counts;
    for (auto it = views.cbegin(); it != views.cend(); ++it)
        counts.insert(it.key().toString(), it.value());
    return counts;
}

} // namespace Tolvane5
