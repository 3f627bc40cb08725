#include "worksheetrules.h"

#include "convert/conversions.h"
#include "convert/numberformat.h"

#include <optional>

double LenientReading(const QString &text)
{
    // Blanks around the figure are no part of it: the default hourly rate is shown padded.
    const std::optional<double> value = ParseRealText(text.trimmed());
    return value ? *value : 0.0;
}

QString MoneyFormat(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QLatin1Char('$') + Float2Dollar(LenientReading(RemoveCommasAndSigns(text)));
}

QString HoursFormat(const QString &text)
{
    // The grid shows hours grouped ("1,234.00"); the same figure typed back must not become 0.
    QString bare = text;
    bare.remove(QLatin1Char(','));
    return Float2Dollar(LenientReading(bare));
}

QString OneLineCell(const QString &typed)
{
    QString text = typed;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return LineBreaksToBars(text);
}

namespace {

struct KinFormMark
{
    int column;
    const char16_t *item;
};

constexpr KinFormMark kKinFormMarks[] = {
    {5, u"14.0K"},
    {6, u" 14.0S"},
    {7, u" 14.1"},
    {8, u" 14.2"},
    {9, u" 14.3"},
};

} // namespace

QString KinFormsSummary(const QStringList &kinRow)
{
    QString summary;
    for (const KinFormMark &mark : kKinFormMarks) {
        if (mark.column < kinRow.size() && kinRow.at(mark.column) == u"X")
            summary += QString::fromUtf16(mark.item);
    }
    return summary;
}
