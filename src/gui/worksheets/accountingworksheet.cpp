/*
 * Describes the accounting worksheet as constant data for the TfrmWorksheet base: a description
 * memo, an amount edit, two groups of category radio buttons, and the four grid columns they fill.
 * The base builds the window from kDesign. This subclass only adds one context menu, on both group
 * boxes and on every button inside them, whose two actions each uncheck all buttons of one group.
 * A control's group number is an index into kGroups, which is why AccountingGroup follows the
 * order of kGroups.
 */
#include "accountingworksheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QMenu>

namespace Tolvane5 {

namespace {

// The values are the indices of kGroups, in the same order; kControls uses them as each radio
// button's group.
enum AccountingGroup { WrongfulDeath, MinorsAdultWards };

// The same names as the first fields of kGroups; the constructor finds the group boxes by them.
const QString kWrongfulDeathGroup = QStringLiteral("grpWrongfulDeath");
const QString kMinorsGroup = QStringLiteral("grpMinorsAdultWards");

constexpr EntryGroup kGroups[] = {
    {u"grpWrongfulDeath", u" Wrongful Death ", QRect(296, 2, 356, 170), true},
    {u"grpMinorsAdultWards", u"Minors/Adult Wards", QRect(660, 2, 332, 170), true},
};

// The buttons of a group stand in two columns, the first as wide as the widest caption
// ("Settlmt/Judgmt/Offer"), the second of four rows at most; both a little wider than their
// longest caption needs.
constexpr int kFirstColumnWidth = 176;
// Positions below rows fill the first column from top to bottom, and the rest fill the second. For
// rows = 4 and position 5: second column, x = 8 + 176 = 184, y = 26 + 35 * 1 = 61, width 168.
constexpr QRect radio(int position, int rows, int secondColumnWidth)
{
    const bool first = position < rows;
    return QRect(first ? 8 : 8 + kFirstColumnWidth, 26 + 35 * (first ? position : position - rows),
        first ? kFirstColumnWidth - 4 : secondColumnWidth, 28);
}
constexpr QRect deathRadio(int position)
{
    // Seven wrongful-death buttons, positions 0 to 6: four in the first column and three in the
    // second, which ends at 184 + 168 = 352, inside the 356-wide group.
    return radio(position, 4, 168);
}
constexpr QRect minorsRadio(int position)
{
    // Six buttons for minors and adult wards, three per column; the second column ends at 184 +
    // 144 = 328, inside the 332-wide group.
    return radio(position, 3, 144);
}

// Group -1 places the memo and the amount edit outside both groups. Suit Expenses and Attorney
// Fees appear in both groups with the same CategoryText value.
constexpr EntryControl kControls[] = {
    {u"memDescription", EntryControlKind::Memo, u"Description", -1, QRect(8, 26, 280, 104),
        QRect(8, 4, 276, 20)},
    {u"edtAmountDue", EntryControlKind::Edit, u"Amount Due", -1, QRect(108, 140, 180, 28),
        QRect(8, 140, 96, 28), FieldFormat::Money},
    {u"rbtnSettlement", EntryControlKind::RadioButton, u"Settlmt/Judgmt/Offer", WrongfulDeath,
        deathRadio(0), {}, FieldFormat::None, CategoryText::GrossSettlement},
    {u"rbtnSuitExps", EntryControlKind::RadioButton, u"Suit Expenses", WrongfulDeath, deathRadio(1),
        {}, FieldFormat::None, CategoryText::SuitExpenses},
    {u"rbtnAttyFees", EntryControlKind::RadioButton, u"Attorney Fees", WrongfulDeath, deathRadio(2),
        {}, FieldFormat::None, CategoryText::AttorneyFees},
    {u"rbtnFuneralExps", EntryControlKind::RadioButton, u"Funeral/Burial Exps", WrongfulDeath,
        deathRadio(3), {}, FieldFormat::None, CategoryText::FuneralBurial},
    {u"rbtnFiduciaryFees", EntryControlKind::RadioButton, u"Fiduciary Fees", WrongfulDeath,
        deathRadio(4), {}, FieldFormat::None, CategoryText::FiduciaryFees},
    {u"rbtnMedicalExps", EntryControlKind::RadioButton, u"Hosp/Med Exps", WrongfulDeath,
        deathRadio(5), {}, FieldFormat::None, CategoryText::HospMedExps},
    {u"rbtnSubrogation", EntryControlKind::RadioButton, u"Subrogation Claims", WrongfulDeath,
        deathRadio(6), {}, FieldFormat::None, CategoryText::Subrogation},
    {u"rbtnMC_Settlement", EntryControlKind::RadioButton, u"Settlmt/Judgmt/Offer", MinorsAdultWards,
        minorsRadio(0), {}, FieldFormat::None, CategoryText::SettlementOffer},
    {u"rbtnMC_MedicalExps", EntryControlKind::RadioButton, u"Medical Expenses", MinorsAdultWards,
        minorsRadio(1), {}, FieldFormat::None, CategoryText::MedicalExpenses},
    {u"rbtnMC_SuitExps", EntryControlKind::RadioButton, u"Suit Expenses", MinorsAdultWards,
        minorsRadio(2), {}, FieldFormat::None, CategoryText::SuitExpenses},
    {u"rbtnMC_AttyFees", EntryControlKind::RadioButton, u"Attorney Fees", MinorsAdultWards,
        minorsRadio(3), {}, FieldFormat::None, CategoryText::AttorneyFees},
    {u"rbtnMC_LossOfSrvc", EntryControlKind::RadioButton, u"Loss of Service", MinorsAdultWards,
        minorsRadio(4), {}, FieldFormat::None, CategoryText::LossOfService},
    {u"rbtnMC_OtherExps", EntryControlKind::RadioButton, u"Other Expenses", MinorsAdultWards,
        minorsRadio(5), {}, FieldFormat::None, CategoryText::OtherExpenses},
};

// The two category columns bind to group names rather than to controls; WorksheetColumnControl
// resolves each of them to the first radio button of that group.
constexpr WorksheetColumn kColumns[] = {
    {AccountingColumn::Description, u"Description", u"Description", Qt::AlignLeft,
        CellBinding::Memo, u"memDescription"},
    {AccountingColumn::WrongfulDeathCategory, u"DeathClass", u"Wrongful Death", Qt::AlignLeft,
        CellBinding::Category, u"grpWrongfulDeath"},
    {AccountingColumn::MinorsCategory, u"MinorClaim", u"Claims of Minors", Qt::AlignLeft,
        CellBinding::Category, u"grpMinorsAdultWards"},
    {AccountingColumn::Amount, u"Amount", u"Amount", Qt::AlignRight, CellBinding::Text,
        u"edtAmountDue"},
};
// Adding or removing an AccountingColumn value without changing this table stops the build.
static_assert(
    std::size(kColumns) == std::size_t(AccountingColumn::Count), "every column of the grid");

// panelHeight 176 leaves room below the groups, which start at y 2 and are 170 high, ending at
// 172.
constexpr WorksheetDesign kDesign {
    .kind = WorksheetKind::Accounting,
    .objectName = u"frmAccountingWk",
    .caption = u"Accounting Worksheet",
    .clientSize = QSize(1000, 600),
    .panelHeight = 176,
    .wholeRowSelection = true,
    .groups = kGroups,
    .controls = kControls,
    .columns = kColumns,
    .firstField = u"memDescription",
    .defaultRateField = nullptr,
    .failureCodes = 17000,
};

} // namespace

const WorksheetDesign &TfrmAccountingWk::Design()
{
    return kDesign;
}

TfrmAccountingWk::TfrmAccountingWk(WorksheetHost &host, QWidget *parent)
    : TfrmWorksheet(kDesign, host, parent)
{
    // The menu is parented to the window, so Qt deletes it along with the window.
    popCategories = new QMenu(this);
    popCategories->setObjectName(QStringLiteral("popCategories"));
    popClearWrongfulDeath
        = popCategories->addAction(QStringLiteral("Clear all wrongful death categories"),
            [this] { uncheckGroup(kWrongfulDeathGroup); });
    popClearWrongfulDeath->setObjectName(QStringLiteral("popClearWrongfulDeath"));
    popClearMinorClaims
        = popCategories->addAction(QStringLiteral("Clear all claims of minors categories"),
            [this] { uncheckGroup(kMinorsGroup); });
    popClearMinorClaims->setObjectName(QStringLiteral("popClearMinorClaims"));

    // findChildren searches recursively, so every button anywhere inside the box gets the menu as
    // well.
    for (const QString &name : {kWrongfulDeathGroup, kMinorsGroup}) {
        QGroupBox *box = group(name);
        QList<QWidget *> targets {box};
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
            targets.append(button);
        for (QWidget *target : targets) {
            target->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(target, &QWidget::customContextMenuRequested, this,
                [this, target](const QPoint &position) {
                    // The position is in the clicked widget's own coordinates, so it is mapped
                    // through that widget, not through the window, to open the menu under the
                    // pointer.
                    popCategories->popup(target->mapToGlobal(position));
                });
        }
    }
}

} // namespace Tolvane5
