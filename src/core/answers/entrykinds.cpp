#include "entrykinds.h"

#include "convert/conversions.h"
#include "convert/layoutcodes.h"
#include "convert/numberformat.h"

#include <QLocale>

namespace Tolvane5 {

namespace {

QString amountText(double value)
{
    return GroupThousands(FormatFixed(value, 2));
}

// A field shows at least two decimals of a percent and as many more as were typed, so a
// one-third fee typed as 33.3333 is shown, stored and printed as typed.
constexpr int kFewestPercentDecimals = 2;

QString percentText(double percent)
{
    return FormatFixed(
               percent, DecimalsToShow(percent, kFewestPercentDecimals, kMostPercentDecimals))
        + QLatin1Char('%');
}

QString wholeText(double value)
{
    return GroupThousands(FormatFixed(value, 0));
}

// The fraction in its shortest decimal form, never in exponent form and never as "-0".
QString shortestDecimal(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace

EntryKind EditEntryKind(int tag)
{
    const int kind = tag / 1000;
    if (kind < int(EntryKind::Text) || kind > int(EntryKind::SmallNumber))
        return EntryKind::Unbound;
    return EntryKind(kind);
}

int CheckBoxAnswerIndex(int tag)
{
    return tag >= 1000 ? tag - 1000 : tag;
}

std::optional<QString> EditDisplayText(int tag, const QString &answer, bool blankZeroPage)
{
    const EntryKind kind = EditEntryKind(tag);
    if (kind == EntryKind::Unbound)
        return std::nullopt;
    const QString plain = RemoveBoldCodes(answer);
    switch (kind) {
    case EntryKind::Amount:
    case EntryKind::WholeAmount: {
        const double value = Str2Float_2(plain);
        if (value == 0 && blankZeroPage)
            return QString();
        return amountText(value);
    }
    case EntryKind::Percentage:
        // The zero test rounds the stored fraction to cents, so a fraction below 0.005 counts
        // as zero.
        if (Str2Float_2(plain) == 0 && blankZeroPage)
            return QString();
        return percentText(Str2Float_P(plain) * 100);
    case EntryKind::Text:
    case EntryKind::SmallNumber:
    case EntryKind::Unbound:
        break;
    }
    return plain;
}

std::optional<QString> EditStoredText(int tag, const QString &text)
{
    const EntryKind kind = EditEntryKind(tag);
    if (kind == EntryKind::Unbound)
        return std::nullopt;
    if (kind != EntryKind::Percentage)
        return WithoutLayoutMarks(text);
    // The field shows its percentage with a "%" at the end. A field stored before it was left
    // (Save with the cursor still in it) holds the figure as typed, whose last digit counts.
    QString figure = text;
    if (figure.endsWith(QLatin1Char('%')))
        figure.chop(1);
    return shortestDecimal(Str2Float_P(figure) / 100);
}

std::optional<EntryValueKind> EditValueKind(int tag, bool dateField)
{
    switch (EditEntryKind(tag)) {
    case EntryKind::Amount:
        return EntryValueKind::Amount;
    case EntryKind::Percentage:
        return EntryValueKind::Percentage;
    case EntryKind::WholeAmount:
    case EntryKind::SmallNumber:
        return EntryValueKind::WholeNumber;
    case EntryKind::Text:
        if (dateField)
            return EntryValueKind::Date;
        return std::nullopt;
    case EntryKind::Unbound:
        break;
    }
    return std::nullopt;
}

quint16 UnreadableEntryCode(EntryValueKind kind)
{
    switch (kind) {
    case EntryValueKind::Amount:
    case EntryValueKind::Hours:
        return 21202; // Str2Float_2
    case EntryValueKind::WholeNumber:
        return 21192; // Str2Float_0
    case EntryValueKind::Percentage:
        return 21182; // Str2Float_P
    case EntryValueKind::Date:
        break;
    }
    return 21180; // the date check: "use MM/DD/YY format"
}

QString ReformatOnExit(int tag, const QString &text)
{
    switch (EditEntryKind(tag)) {
    case EntryKind::Amount:
        return amountText(Str2Float_2(text));
    case EntryKind::Percentage:
        return percentText(Str2Float_P(text));
    case EntryKind::WholeAmount:
    case EntryKind::SmallNumber:
        return wholeText(Str2Float_0(text));
    case EntryKind::Text:
    case EntryKind::Unbound:
        break;
    }
    return text;
}

QString TickStoredText(bool ticked)
{
    return ticked ? QStringLiteral("X") : QString();
}

bool IsTickedAnswer(const QString &answer)
{
    return answer == u"X";
}

std::optional<QString> CheckBoxCaption(int tag, bool ticked)
{
    if (tag < 1000)
        return std::nullopt;
    return ticked ? QStringLiteral("EST") : QString();
}

QString MemoDisplayText(const QString &answer)
{
    QString lines = BarsToLineBreaks(answer);
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString MemoStoredText(const QString &plainText)
{
    QString lines = plainText;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return LineBreaksToBars(WithoutLayoutMarks(lines));
}

QString ComboStoredText(int selectedPosition)
{
    return QString::number(selectedPosition);
}

int ComboSelectedPosition(const QString &answer)
{
    return Str2Int(answer);
}

QString CourtCaption(const QString &county)
{
    return QStringLiteral("PROBATE COURT OF ") + county + QStringLiteral(" COUNTY, OHIO");
}

QString TodayText(const QDate &today)
{
    return today.toString(QStringLiteral("M/d/yyyy"));
}

} // namespace Tolvane5
