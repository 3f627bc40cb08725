/*
 * Builds the about box from its designer form and hands its widgets to other code; the caption and
 * the version label both print kVersionNo with two decimals, so a value of 5.1 reads "5.10".
 */
#include "aboutdialog.h"

#include "answers/answerstore.h"
#include "common/dialogfont.h"
#include "common/mnemonics.h"
#include "programicon.h"
#include "ui_aboutdialog.h"

namespace Tolvane5 {

namespace {

constexpr int kPictureSize = 180;

} // namespace

QString AboutBoxCaption()
{
    return QStringLiteral(" %1 - Version %2")
        .arg(QString::fromUtf16(kProgramName), QString::number(kVersionNo, 'f', 2));
}

// CustomizeWindowHint keeps only the hints listed, so the box has a title, a system menu and a
// close button, but no minimize or maximize button.
TfrmAboutDlg::TfrmAboutDlg(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::TfrmAboutDlg>())
{
    m_ui->setupUi(this);
    ApplyDialogFonts(*this);
    setWindowTitle(AboutBoxCaption());
    m_ui->Image1->setPixmap(ProgramPicture(kPictureSize));
    m_ui->lblVersion->setText(QStringLiteral("Version %1").arg(kVersionNo, 0, 'f', 2));
    AssignDialogMnemonics(this);
}

// Defaulted here, where Ui::TfrmAboutDlg is a complete type, so the unique_ptr can delete it.
TfrmAboutDlg::~TfrmAboutDlg() = default;

QLabel *TfrmAboutDlg::lblLocalTaxes() const
{
    return m_ui->lblLocalTaxes;
}

QFrame *TfrmAboutDlg::Line1() const
{
    return m_ui->Line1;
}

QLabel *TfrmAboutDlg::Image1() const
{
    return m_ui->Image1;
}

QLabel *TfrmAboutDlg::lblCredits() const
{
    return m_ui->lblCredits;
}

QPushButton *TfrmAboutDlg::btnOk() const
{
    return m_ui->btnOk;
}

} // namespace Tolvane5
