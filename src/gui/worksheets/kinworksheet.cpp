/*
 * Describes the kin/claimant worksheet as constant data for the TfrmWorksheet base: four groups
 * holding five text edits, six form check boxes and an amount edit, and thirteen grid columns.
 * Each control's group is an index into kGroups, so KinGroup follows the order of kGroups.
 * TfrmKinWk only passes kDesign to the base and adds nothing of its own.
 */
#include "kinworksheet.h"

namespace Tolvane5 {

namespace {

// The values are indices into kGroups, in the same order.
enum KinGroup { KinInformation, WrongfulDeathForms, MinorClaimsForms, AmountGroup };

// The Minor Claims and Amount groups stack in one column: 4 + 80 + 8 = 92, where Amount starts,
// and 92 + 102 = 194, the same bottom as the two groups on the left.
constexpr EntryGroup kGroups[] = {
    {u"grpKinInformation", u" Kin/Claimant Information", QRect(8, 4, 520, 190), false},
    {u"grpWrongfulDeathForms", u" Wrongful Death Forms ", QRect(536, 4, 220, 190), false},
    {u"grpMinorClaimsForms", u" Minor Claims Forms", QRect(764, 4, 228, 80), false},
    {u"grpAmount", u" Amount", QRect(764, 92, 228, 102), false},
};

// One line of the kin information group: its label and its edit.
constexpr QRect infoLabel(int line)
{
    return QRect(12, 28 + 32 * line, 120, 26);
}
constexpr QRect infoEdit(int line)
{
    // The edit starts at 136, just right of the 120-wide label that ends at 132, and it ends at
    // 506, inside the 520-wide group.
    return QRect(136, 28 + 32 * line, 370, 26);
}
constexpr QRect formBox(int line)
{
    // The same 32 spacing as the information lines; both groups start at y 4, so the five form
    // boxes line up with the five information lines.
    return QRect(14, 28 + 32 * line, 200, 26);
}

// Only the birth date and the amount carry a field format; the other edits take free text.
constexpr EntryControl kControls[] = {
    {u"edtName", EntryControlKind::Edit, u"Name", KinInformation, infoEdit(0), infoLabel(0)},
    {u"edtAddress", EntryControlKind::Edit, u"Address", KinInformation, infoEdit(1), infoLabel(1)},
    {u"edtCity", EntryControlKind::Edit, u"City/State/ZIP", KinInformation, infoEdit(2),
        infoLabel(2)},
    {u"edtRelationship", EntryControlKind::Edit, u"Relationship", KinInformation, infoEdit(3),
        infoLabel(3)},
    {u"edtBirthDate", EntryControlKind::Edit, u"Birth Date", KinInformation, infoEdit(4),
        infoLabel(4), FieldFormat::Date},
    {u"cbx14_0Kin", EntryControlKind::CheckBox, u"14.0 Kin", WrongfulDeathForms, formBox(0), {}},
    {u"cbx14_0Survivor", EntryControlKind::CheckBox, u"14.0 Survivor", WrongfulDeathForms,
        formBox(1), {}},
    {u"cbx14_1", EntryControlKind::CheckBox, u"14.1 Waiver/Consent", WrongfulDeathForms, formBox(2),
        {}},
    {u"cbx14_2", EntryControlKind::CheckBox, u"14.2 Judgment Entry", WrongfulDeathForms, formBox(3),
        {}},
    {u"cbx14_3", EntryControlKind::CheckBox, u"14.3 Distribution Report", WrongfulDeathForms,
        formBox(4), {}},
    {u"cbx22_1", EntryControlKind::CheckBox, u"22.1 Waiver/Consent", MinorClaimsForms,
        QRect(14, 32, 200, 26), {}},
    {u"edtAmount", EntryControlKind::Edit, u"Amount", AmountGroup, QRect(14, 40, 200, 28), {},
        FieldFormat::Money},
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
// The forms summary column has no control, so WorksheetColumnControl returns an empty name for it.
constexpr WorksheetColumn kColumns[] = {
    {KinColumn::Name, u"Name", u"Name", kLeft, CellBinding::Text, u"edtName"},
    {KinColumn::Address, u"Address", u"", kLeft, CellBinding::Text, u"edtAddress"},
    {KinColumn::City, u"City", u"", kLeft, CellBinding::Text, u"edtCity"},
    {KinColumn::Relationship, u"Relationship", u"", kLeft, CellBinding::Text, u"edtRelationship"},
    {KinColumn::BirthDate, u"DOB", u"", kLeft, CellBinding::Text, u"edtBirthDate"},
    {KinColumn::Form14_0Kin, u"F14_0Kcbx", u"", kLeft, CellBinding::Mark, u"cbx14_0Kin"},
    {KinColumn::Form14_0Survivor, u"F14_0Scbx", u"", kLeft, CellBinding::Mark, u"cbx14_0Survivor"},
    {KinColumn::Form14_1, u"F14_1", u"", kLeft, CellBinding::Mark, u"cbx14_1"},
    {KinColumn::Form14_2, u"F14_2", u"", kLeft, CellBinding::Mark, u"cbx14_2"},
    {KinColumn::Form14_3, u"F14_3", u"", kLeft, CellBinding::Mark, u"cbx14_3"},
    {KinColumn::FormsSummary, u"DeathClass", u"Wrongful Death", kLeft, CellBinding::FormsSummary,
        nullptr},
    {KinColumn::Form22_1, u"MinorClaim", u"Claims of Minors", Qt::AlignHCenter, CellBinding::Mark,
        u"cbx22_1"},
    {KinColumn::Amount, u"Amount", u"Amount", Qt::AlignRight, CellBinding::Text, u"edtAmount"},
};
// Adding or removing a KinColumn value without a matching column here stops the build.
static_assert(std::size(kColumns) == std::size_t(KinColumn::Count), "every column of the grid");

// panelHeight 200 leaves room below the groups, which end at 4 + 190 = 194.
constexpr WorksheetDesign kDesign {
    .kind = WorksheetKind::Kin,
    .objectName = u"frmKinWk",
    .caption = u"Kin/Claimant Worksheet",
    .clientSize = QSize(1000, 600),
    .panelHeight = 200,
    .wholeRowSelection = true,
    .groups = kGroups,
    .controls = kControls,
    .columns = kColumns,
    .firstField = u"edtName",
    .defaultRateField = nullptr,
    .failureCodes = 16000,
};

} // namespace

const WorksheetDesign &TfrmKinWk::Design()
{
    return kDesign;
}

// The constructor body is empty; everything comes from kDesign and the base.
TfrmKinWk::TfrmKinWk(WorksheetHost &host, QWidget *parent)
    : TfrmWorksheet(kDesign, host, parent)
{ }

} // namespace Tolvane5
