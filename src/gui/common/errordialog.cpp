/*
 * Shows an error report. The constructor stores the report's code, its instruction digit and
 * caller text, tags the dialog with the code's message number, and fills the two labels. The
 * accessors hand out the form's labels and OK button.
 */
#include "errordialog.h"

#include "common/dialogfont.h"
#include "common/mnemonics.h"
#include "ui_errordialog.h"

namespace Tolvane5 {

TfrmErrorDlg::TfrmErrorDlg(const ErrorReport &report, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , AddedInstructCode(ErrorCode {report.code}.instructionDigit())
    , TheErrNo(report.code)
    , TheErrStr(report.callerText)
    , m_ui(std::make_unique<Ui::TfrmErrorDlg>())
{
    m_ui->setupUi(this);
    ApplyDialogFonts(*this);
    // The message number is kept as the dynamic property "Tag", where code holding only the dialog
    // can read it.
    setProperty("Tag", ErrorCode {report.code}.messageNumber());

    // A caller's detail (the field and what to type) stands below the catalogue's text.
    m_ui->MessageLbl->setText(report.detail.isEmpty()
            ? report.message
            : report.message + QStringLiteral("\n\n") + report.detail);
    m_ui->MessageLbl2->setText(report.instruction);
    AssignDialogMnemonics(this);
}

TfrmErrorDlg::~TfrmErrorDlg() = default;

QLabel *TfrmErrorDlg::MessageLbl() const
{
    return m_ui->MessageLbl;
}

QLabel *TfrmErrorDlg::MessageLbl2() const
{
    return m_ui->MessageLbl2;
}

QPushButton *TfrmErrorDlg::cbtnOk() const
{
    return m_ui->cbtnOk;
}

} // namespace Tolvane5
