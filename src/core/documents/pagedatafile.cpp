/*
 * Checks a page data file before a merge uses it: line endings and tabs are made uniform and blank
 * lines at the end are dropped. The first fault found is returned as a phrase, whether in the line
 * count, the form of a line or the lines per answer.
 */
#include "pagedatafile.h"

#include "convert/numberformat.h"

#include <QStringList>

namespace Tolvane5 {

namespace {

bool lineIsSound(QStringView line)
{
    const QList<QStringView> fields = line.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 7)
        return false;
    // Integers in fields 1, 2, 3 and 7; reals in fields 4, 5 and 6. Anything after them is
    // skipped.
    for (int i : {0, 1, 2, 6}) {
        if (!ParseIntegerText(fields.at(i)))
            return false;
    }
    for (int i : {3, 4, 5}) {
        if (!ParseRealText(fields.at(i)))
            return false;
    }
    return true;
}

} // namespace

QString PageDataFileFault(const QString &text, int answerCount)
{
    QString normalized = text;
    // CR LF is replaced before a lone CR; otherwise each CR LF would become two line ends and add
    // a blank line.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    normalized.replace(u'\t', u' ');
    QList<QStringView> lines = QStringView(normalized).split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() > kPageDataLineLimit)
        return QStringLiteral("it has %1 lines, more than %2")
            .arg(lines.size())
            .arg(kPageDataLineLimit);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lineIsSound(lines.at(i)))
            return QStringLiteral("its line %1 is not seven numbers").arg(i + 1);
    }
    // Extra lines beyond the answer count are accepted, up to the line limit.
    if (lines.size() < answerCount)
        return QStringLiteral("it has %1 lines where its page has %2 answers, one line each")
            .arg(lines.size())
            .arg(answerCount);
    return {};
}

} // namespace Tolvane5
