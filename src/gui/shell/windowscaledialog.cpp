#include "windowscaledialog.h"

#include "convert/conversions.h"
#include "dialogfont.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>

namespace {

// The slider's steps: hundredths of the magnification.
constexpr int kSteps = 100;

} // namespace

TfrmWindowScale::TfrmWindowScale(double magnification, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmWindowScale"));
    setWindowTitle(QStringLiteral("Set Window Magnification"));
    setFixedSize(411, 235);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setProperty("styleName", QStringLiteral("PanelGradientStyle"));
    panel->setGeometry(rect());

    Label1 = new QLabel(QStringLiteral("Set the scaling. Try to set it as close to 1 as possible "
                                       "and still have a properly scaled form window without "
                                       "text clipping."),
        panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(DialogFont(15));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(16, 8, 379, 66);

    TrackBar1 = new QSlider(Qt::Horizontal, panel);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, kSteps);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(5);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(10);
    TrackBar1->setGeometry(40, 84, 331, 30);

    lblZero = new QLabel(QStringLiteral("0"), panel);
    lblZero->setObjectName(QStringLiteral("lblZero"));
    lblZero->setFont(DialogFont(15));
    lblZero->setGeometry(22, 88, 16, 22);
    lblOne = new QLabel(QStringLiteral("1"), panel);
    lblOne->setObjectName(QStringLiteral("lblOne"));
    lblOne->setFont(DialogFont(15));
    lblOne->setGeometry(377, 88, 16, 22);

    lblValue = new QLabel(panel);
    lblValue->setObjectName(QStringLiteral("lblValue"));
    QFont valueFont = DialogFont(16);
    valueFont.setBold(true);
    lblValue->setFont(valueFont);
    lblValue->setAlignment(Qt::AlignCenter);
    lblValue->setGeometry(155, 124, 101, 26);

    btnOk = DialogButton(QStringLiteral("Ok"), QStringLiteral("btnOk"), panel, {104, 182, 90, 30});
    btnOk->setDefault(true);
    btnCancel = DialogButton(
        QStringLiteral("Cancel"), QStringLiteral("btnCancel"), panel, {217, 182, 90, 30});
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(TrackBar1, &QSlider::valueChanged, this, &TfrmWindowScale::sliderMoved);
    setMagnification(magnification);
    sliderMoved(TrackBar1->value());
}

double TfrmWindowScale::magnification() const
{
    return double(TrackBar1->value()) / kSteps;
}

void TfrmWindowScale::setMagnification(double magnification)
{
    TrackBar1->setValue(int(std::lround(magnification * kSteps)));
}

void TfrmWindowScale::sliderMoved(int position)
{
    const int smallest = int(std::lround(SmallestMagnification * kSteps));
    if (position < smallest) {
        TrackBar1->setValue(smallest); // comes back here with the smallest value
        return;
    }
    lblValue->setText(Float2Str_8(magnification()));
}
