#include "pagedatafile.h"

#include "convert/numberformat.h"

#include <QStringList>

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

bool PageDataFileIsSound(const QString &text)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    normalized.replace(u'\t', u' ');
    QList<QStringView> lines = QStringView(normalized).split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() > kPageDataLineLimit)
        return false;
    for (QStringView line : lines) {
        if (!lineIsSound(line))
            return false;
    }
    return true;
}
