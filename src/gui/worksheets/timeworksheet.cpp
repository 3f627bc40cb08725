/*
 * Describes the time/services worksheet for the TfrmWorksheet base: a description memo on the left
 * and three labelled edits on the right for date, hours and rate, mapped onto four grid columns.
 * There are no groups, so every control's group is -1, and wholeRowSelection is off. Unlike the
 * other two worksheets, it names a defaultRateField, which is the hourly rate edit.
 */
#include "timeworksheet.h"

namespace Tolvane5 {

namespace {

constexpr QRect fieldLabel(int line)
{
    return QRect(456, 26 + 40 * line, 140, 28);
}
constexpr QRect fieldEdit(int line)
{
    // The edit spans 600 to 790, inside the 800-wide client area.
    return QRect(600, 26 + 40 * line, 190, 28);
}

constexpr EntryControl kControls[] = {
    {u"memDescription", EntryControlKind::Memo, u"Description of Service", -1,
        QRect(8, 26, 432, 142), QRect(8, 4, 300, 20)},
    {u"edtDate", EntryControlKind::Edit, u"Date Rendered", -1, fieldEdit(0), fieldLabel(0),
        FieldFormat::Date},
    {u"edtTimeSpent", EntryControlKind::Edit, u"Time Spent (hrs)", -1, fieldEdit(1), fieldLabel(1),
        FieldFormat::Hours},
    {u"edtHourlyRate", EntryControlKind::Edit, u"Hourly Rate", -1, fieldEdit(2), fieldLabel(2),
        FieldFormat::Money},
};

// The hours column uses the Hours binding rather than Text, matching the Hours format of
// edtTimeSpent.
constexpr WorksheetColumn kColumns[] = {
    {TimeColumn::Description, u"Description", u"Description", Qt::AlignLeft, CellBinding::Memo,
        u"memDescription"},
    {TimeColumn::Date, u"Date", u"Date of Service", Qt::AlignHCenter, CellBinding::Text,
        u"edtDate"},
    {TimeColumn::Hours, u"MinorClaim", u"Time Spent (hrs)", Qt::AlignRight, CellBinding::Hours,
        u"edtTimeSpent"},
    {TimeColumn::HourlyRate, u"HourlyRate", u"Hourly Rate", Qt::AlignRight, CellBinding::Text,
        u"edtHourlyRate"},
};
static_assert(std::size(kColumns) == std::size_t(TimeColumn::Count), "every column of the grid");

constexpr WorksheetDesign kDesign {
    .kind = WorksheetKind::Time,
    .objectName = u"frmTimeWk",
    .caption = u"Time/Services Worksheet",
    .clientSize = QSize(800, 600),
    .panelHeight = 176,
    .wholeRowSelection = false,
    .groups = {},
    .controls = kControls,
    .columns = kColumns,
    .firstField = u"memDescription",
    .defaultRateField = u"edtHourlyRate",
    .failureCodes = 18000,
};

} // namespace

const WorksheetDesign &TfrmTimeWk::Design()
{
    return kDesign;
}

TfrmTimeWk::TfrmTimeWk(WorksheetHost &host, QWidget *parent)
    : TfrmWorksheet(kDesign, host, parent)
{ }

} // namespace Tolvane5
