#include "hourlyratedialog.h"

#include "convert/conversions.h"
#include "dialogfont.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmHourlyRate::TfrmHourlyRate(double hourlyRate, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmHourlyRate"));
    setWindowTitle(QStringLiteral("Set Default Hourly Rate"));
    setFixedSize(411, 155);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setProperty("styleName", QStringLiteral("PanelGradientStyle"));
    panel->setGeometry(rect());

    Label1 = new QLabel(QStringLiteral("Enter your default hourly rate"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(DialogFont(16));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(24, 16, 363, 28);

    edtHourlyRate = new QLineEdit(Float2Str_8(hourlyRate), panel);
    edtHourlyRate->setObjectName(QStringLiteral("edtHourlyRate"));
    edtHourlyRate->setFont(DialogFont(16));
    edtHourlyRate->setAlignment(Qt::AlignRight);
    edtHourlyRate->setGeometry(130, 56, 151, 30);

    btnOk = DialogButton(QStringLiteral("Ok"), QStringLiteral("btnOk"), panel, {104, 108, 90, 30});
    btnOk->setDefault(true);
    btnCancel = DialogButton(
        QStringLiteral("Cancel"), QStringLiteral("btnCancel"), panel, {217, 108, 90, 30});
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    edtHourlyRate->selectAll();
    edtHourlyRate->setFocus();
}

double TfrmHourlyRate::hourlyRate() const
{
    return Str2Float_2(edtHourlyRate->text());
}
