#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

// "Set Window Magnification": the scale of the page panel, from a slider that runs from 0 to 1.
// A page cannot be made smaller than half its size: at 0 it would vanish from the screen.
class TfrmWindowScale : public QDialog
{
    Q_OBJECT

public:
    static constexpr double SmallestMagnification = 0.5;

    explicit TfrmWindowScale(double magnification, QWidget *parent = nullptr);

    double magnification() const;
    void setMagnification(double magnification);

    QLabel *Label1 = nullptr;
    QSlider *TrackBar1 = nullptr;
    QLabel *lblZero = nullptr;
    QLabel *lblOne = nullptr;
    QLabel *lblValue = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void sliderMoved(int position);
};
