#include "aboutdialog.h"

#include "answers/answerstore.h"
#include "dialogfont.h"
#include "programicon.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kPictureSize = 180;

} // namespace

QString AboutBoxCaption()
{
    return QStringLiteral(" %1 - Version %2")
        .arg(QString::fromUtf16(kProgramName), QString::number(kVersionNo, 'f', 2));
}

TfrmAboutDlg::TfrmAboutDlg(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAboutDlg"));
    setWindowTitle(AboutBoxCaption());
    setFixedSize(500, 500);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setProperty("styleName", QStringLiteral("PanelGradientStyle"));
    panel->setGeometry(rect());

    lblLocalTaxes = new QLabel(panel);
    lblLocalTaxes->setObjectName(QStringLiteral("lblLocalTaxes"));
    lblLocalTaxes->setTextFormat(Qt::RichText);
    lblLocalTaxes->setText(QStringLiteral(
        "<div style=\"color:#1f3a5f; font-size:30px; font-weight:bold;\">Tolvane5</div>"
        "<div style=\"color:#4a5566; font-size:16px;\">Probate settlement papers for Ohio "
        "courts</div>"));
    lblLocalTaxes->setFont(DialogFont(16));
    lblLocalTaxes->setAlignment(Qt::AlignCenter);
    lblLocalTaxes->setGeometry(0, 0, 500, 113);

    Line1 = new QFrame(panel);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setStyleSheet(QStringLiteral("background-color: #008080;"));
    Line1->setGeometry(24, 113, 452, 3);

    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ProgramPicture(kPictureSize));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setGeometry(0, 128, 500, 199);

    btnOk = DialogButton(QStringLiteral("Ok"), QStringLiteral("btnOk"), panel, {200, 400, 100, 32});
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *version = new QLabel(QStringLiteral("Version %1").arg(kVersionNo, 0, 'f', 2), panel);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setFont(DialogFont(15));
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(0, 340, 500, 40);

    lblCredits = new QLabel(QStringLiteral("Brackenfield Software"), panel);
    lblCredits->setObjectName(QStringLiteral("lblCredits"));
    lblCredits->setFont(DialogFont(18));
    lblCredits->setAlignment(Qt::AlignCenter);
    // White on the navy of the program's headings.
    lblCredits->setStyleSheet(QStringLiteral("color: white; background-color: #1f3a5f;"));
    lblCredits->setGeometry(0, 475, 500, 25);
}
