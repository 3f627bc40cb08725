#include "timeworksheet.h"

namespace {

constexpr QRect fieldLabel(int line)
{
    return QRect(456, 26 + 40 * line, 140, 28);
}
constexpr QRect fieldEdit(int line)
{
    return QRect(600, 26 + 40 * line, 190, 28);
}

constexpr EntryControl kControls[] = {
    {u"memDescription", EntryKind::Memo, u"Description of Service", -1, QRect(8, 26, 432, 142),
        QRect(8, 4, 300, 20)},
    {u"edtDate", EntryKind::Edit, u"Date Rendered", -1, fieldEdit(0), fieldLabel(0),
        FieldFormat::Date},
    {u"edtTimeSpent", EntryKind::Edit, u"Time Spent (hrs)", -1, fieldEdit(1), fieldLabel(1),
        FieldFormat::Hours},
    {u"edtHourlyRate", EntryKind::Edit, u"Hourly Rate", -1, fieldEdit(2), fieldLabel(2),
        FieldFormat::Money},
};

constexpr WorksheetColumn kColumns[] = {
    {0, u"Description", u"Description", Qt::AlignLeft, CellBinding::Memo, u"memDescription"},
    {1, u"Date", u"Date of Service", Qt::AlignHCenter, CellBinding::Text, u"edtDate"},
    {2, u"MinorClaim", u"Time Spent (hrs)", Qt::AlignRight, CellBinding::Hours, u"edtTimeSpent"},
    {3, u"HourlyRate", u"Hourly Rate", Qt::AlignRight, CellBinding::Text, u"edtHourlyRate"},
};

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
