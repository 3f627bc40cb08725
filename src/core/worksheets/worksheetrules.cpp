/*
 * Formats and checks worksheet entries. The two formatters read a figure through ReadEntryNumber
 * and write it back with Float2Dollar. CellRefusal gives the first reason a typed text cannot be
 * stored. OneLineCell gives the stored one-line form, and KinFormsSummary joins the kin row's
 * marked forms.
 */
#include "worksheetrules.h"

#include "clientfile/textlimits.h"
#include "convert/conversions.h"
#include "convert/entryvalidation.h"
#include "convert/layoutcodes.h"

#include <optional>

namespace Tolvane5 {

QString MoneyFormat(const QString &text)
{
    if (TrimBlanks(text).isEmpty())
        return {};
    const std::optional<double> value = ReadEntryNumber(EntryValueKind::Amount, text);
    return value ? QLatin1Char('$') + Float2Dollar(*value) : text;
}

QString HoursFormat(const QString &text)
{
    if (TrimBlanks(text).isEmpty())
        return Float2Dollar(0);
    const std::optional<double> value = ReadEntryNumber(EntryValueKind::Hours, text);
    return value ? Float2Dollar(*value) : text;
}

QString CellRefusal(WorksheetKind sheet, int column, std::optional<EntryValueKind> required,
    const QString &fieldName, const QString &typed)
{
    // An unreadable figure or date is refused before any length check, so its message wins over a
    // too-long one.
    if (required && !IsReadableEntry(*required, typed))
        return UnreadableEntryMessage(*required, fieldName, typed);
    // A figure is stored in its own short form; free text and dates as typed.
    const bool figure = required && *required != EntryValueKind::Date;
    // The length is measured on the stored form: layout marks are not counted, and each line break
    // counts as the three characters of " | ", so "a\nb" measures 5.
    const qsizetype length = OneLineCell(typed).size();
    const int longest = LongestCellText(sheet, column);
    if (!figure && length > longest)
        return TooLongTextMessage(fieldName, longest, length);
    return {};
}

QString OneLineCell(const QString &typed)
{
    QString text = typed;
    // CR LF goes to LF first so that the lone-CR step cannot double it. Then the lone CRs become
    // LF, and every LF becomes CR LF, the single form that LineBreaksToBars is handed.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return LineBreaksToBars(WithoutLayoutMarks(text));
}

namespace {

struct KinFormMark
{
    int column;
    const char16_t *item;
};

constexpr KinFormMark kKinFormMarks[] = {
    {KinColumn::Form14_0Kin, u"14.0K"},
    {KinColumn::Form14_0Survivor, u" 14.0S"},
    {KinColumn::Form14_1, u" 14.1"},
    {KinColumn::Form14_2, u" 14.2"},
    {KinColumn::Form14_3, u" 14.3"},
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

} // namespace Tolvane5
