/*
 * Holds the fixed paper lists each kind of case prints, built by joining the shared lists around
 * each case's own forms, and finds a list either by its shown name or by a command-line key made
 * from that name. The key is recomputed from the name on each lookup, so the two cannot drift
 * apart.
 */
#include "printpresets.h"

#include <QRegularExpression>

namespace Tolvane5 {

namespace {

// Concatenates the lists in the order given, keeping duplicates, so a preset's order is the order
// of its parts.
QStringList joined(std::initializer_list<QStringList> parts)
{
    QStringList all;
    for (const QStringList &part : parts)
        all += part;
    return all;
}

// What every kind of case files beside its own forms: the case's general information and the
// three worksheets, and the papers of the attorney's fee.
const QStringList kCaseSheets {QStringLiteral("GeneralInformation"), QStringLiteral("KinWk"),
    QStringLiteral("AccountingWk"), QStringLiteral("TimeWk")};
const QStringList kFeePapers {QStringLiteral("ApplAttyFees"), QStringLiteral("JEAttyFees"),
    QStringLiteral("Retainer"), QStringLiteral("CPID")};

// Each preset starts with the case sheets and ends with the fee papers, except the fee-only
// preset, which lists its papers itself.
const PrintPreset kPresets[] = {
    {u"Wrongful death",
        joined({kCaseSheets,
            {QStringLiteral("14_0"), QStringLiteral("14_01"), QStringLiteral("14_1"),
                QStringLiteral("14_2"), QStringLiteral("14_3"), QStringLiteral("14_4"),
                QStringLiteral("SuitExps")},
            kFeePapers})},
    {u"Minor's claim",
        joined({kCaseSheets,
            {QStringLiteral("22_0"), QStringLiteral("22_01"), QStringLiteral("22_1"),
                QStringLiteral("22_2"), QStringLiteral("22_3"), QStringLiteral("22_4"),
                QStringLiteral("MedExps"), QStringLiteral("SuitExps")},
            kFeePapers})},
    {u"Adult ward's claim",
        joined({kCaseSheets,
            {QStringLiteral("22_5"), QStringLiteral("22_6"), QStringLiteral("22_7"),
                QStringLiteral("22_3"), QStringLiteral("15_7"), QStringLiteral("MedExps"),
                QStringLiteral("SuitExps")},
            kFeePapers})},
    {u"Attorney fees only",
        {QStringLiteral("GeneralInformation"), QStringLiteral("TimeWk"),
            QStringLiteral("ApplAttyFees"), QStringLiteral("JEAttyFees"),
            QStringLiteral("Retainer")}},
};

} // namespace

std::span<const PrintPreset> PrintPresets()
{
    return kPresets;
}

QString PresetKey(const PrintPreset &preset)
{
    // "'s" at a word's end becomes "s": "Minor's claim" gives "minors-claim" and "Adult ward's
    // claim" gives "adult-wards-claim".
    static const QRegularExpression apostrophe(QStringLiteral("'s\\b|'"));
    QString key = QString::fromUtf16(preset.name).toLower();
    key.replace(apostrophe, QStringLiteral("s"));
    return key.replace(u' ', u'-');
}

const PrintPreset *FindPrintPreset(const QString &name)
{
    for (const PrintPreset &preset : kPresets) {
        // Both comparisons ignore case, so "Wrongful Death" and "WRONGFUL-DEATH" both find the
        // first preset.
        if (name.compare(QString::fromUtf16(preset.name), Qt::CaseInsensitive) == 0
            || name.compare(PresetKey(preset), Qt::CaseInsensitive) == 0)
            return &preset;
    }
    return nullptr;
}

} // namespace Tolvane5
