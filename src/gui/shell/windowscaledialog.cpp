/*
 * The magnification dialog keeps its value only in the slider, in hundredths: 0.75 is step 75 and
 * back again. The constructor sets the slider and then calls sliderMoved itself, because setValue
 * emits valueChanged only on a change, and the label must be filled either way. The remaining
 * methods hand out the form's widgets.
 */
#include "windowscaledialog.h"

#include "common/dialogfont.h"
#include "common/mnemonics.h"
#include "convert/conversions.h"
#include "ui_windowscaledialog.h"

#include <cmath>

namespace Tolvane5 {

namespace {

// The slider's steps: hundredths of the magnification (its range in the form).
constexpr int kSteps = 100;

} // namespace

TfrmWindowScale::TfrmWindowScale(double magnification, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::TfrmWindowScale>())
{
    m_ui->setupUi(this);
    ApplyDialogFonts(*this);
    connect(m_ui->TrackBar1, &QSlider::valueChanged, this, &TfrmWindowScale::sliderMoved);
    setMagnification(magnification);
    sliderMoved(m_ui->TrackBar1->value());
    AssignDialogMnemonics(this);
}

TfrmWindowScale::~TfrmWindowScale() = default;

double TfrmWindowScale::magnification() const
{
    return double(m_ui->TrackBar1->value()) / kSteps;
}

void TfrmWindowScale::setMagnification(double magnification)
{
    // Rounding rather than truncation: 0.29 * 100 is 28.999… in a double, and it still lands on
    // step 29.
    m_ui->TrackBar1->setValue(int(std::lround(magnification * kSteps)));
}

void TfrmWindowScale::sliderMoved(int position)
{
    const int smallest = int(std::lround(SmallestMagnification * kSteps));
    if (position < smallest) {
        // The label is not written on this pass, only on the re-entrant call, so it never shows a
        // value below the floor; for example, position 30 becomes 50.
        m_ui->TrackBar1->setValue(smallest); // comes back here with the smallest value
        return;
    }
    m_ui->lblValue->setText(Float2Str_8(magnification()));
}

QLabel *TfrmWindowScale::Label1() const
{
    return m_ui->Label1;
}

QSlider *TfrmWindowScale::TrackBar1() const
{
    return m_ui->TrackBar1;
}

QLabel *TfrmWindowScale::lblZero() const
{
    return m_ui->lblZero;
}

QLabel *TfrmWindowScale::lblOne() const
{
    return m_ui->lblOne;
}

QLabel *TfrmWindowScale::lblValue() const
{
    return m_ui->lblValue;
}

QPushButton *TfrmWindowScale::btnOk() const
{
    return m_ui->btnOk;
}

QPushButton *TfrmWindowScale::btnCancel() const
{
    return m_ui->btnCancel;
}

} // namespace Tolvane5
