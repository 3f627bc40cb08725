#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QSlider;

namespace Ui {
class TfrmWindowScale;
}

namespace Tolvane5 {

// "Set Window Magnification": the scale of the page panel, from a slider that runs from 0 to 1.
// A page cannot be made smaller than half its size: at 0 it would vanish from the screen.
class TfrmWindowScale : public QDialog
{
    Q_OBJECT

public:
    static constexpr double SmallestMagnification = 0.5;

    explicit TfrmWindowScale(double magnification, QWidget *parent = nullptr);
    ~TfrmWindowScale() override;

    double magnification() const;
    void setMagnification(double magnification);

    QLabel *Label1() const;
    QSlider *TrackBar1() const;
    QLabel *lblZero() const;
    QLabel *lblOne() const;
    QLabel *lblValue() const;
    QPushButton *btnOk() const;
    QPushButton *btnCancel() const;

private:
    void sliderMoved(int position);

    std::unique_ptr<Ui::TfrmWindowScale> m_ui;
};

} // namespace Tolvane5
