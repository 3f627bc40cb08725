/*
 * Shows the default hourly rate in one edit box and reads it back when the dialog is accepted; the
 * accessors hand out the widgets the designer form built.
 */
#include "hourlyratedialog.h"

#include "common/dialogfont.h"
#include "common/mnemonics.h"
#include "convert/conversions.h"
#include "ui_hourlyratedialog.h"

namespace Tolvane5 {

TfrmHourlyRate::TfrmHourlyRate(double hourlyRate, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::TfrmHourlyRate>())
{
    m_ui->setupUi(this);
    ApplyDialogFonts(*this);
    m_ui->edtHourlyRate->setText(Float2Str_8(hourlyRate));
    // The text starts selected with the focus in the box, so typing replaces the old rate at once.
    m_ui->edtHourlyRate->selectAll();
    m_ui->edtHourlyRate->setFocus();
    AssignDialogMnemonics(this);
}

TfrmHourlyRate::~TfrmHourlyRate() = default;

double TfrmHourlyRate::hourlyRate() const
{
    return Str2Float_2(m_ui->edtHourlyRate->text());
}

QLabel *TfrmHourlyRate::Label1() const
{
    return m_ui->Label1;
}

QLineEdit *TfrmHourlyRate::edtHourlyRate() const
{
    return m_ui->edtHourlyRate;
}

QPushButton *TfrmHourlyRate::btnOk() const
{
    return m_ui->btnOk;
}

QPushButton *TfrmHourlyRate::btnCancel() const
{
    return m_ui->btnCancel;
}

} // namespace Tolvane5
