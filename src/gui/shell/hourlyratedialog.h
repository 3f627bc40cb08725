#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Set Default Hourly Rate": the rate a new entry of the time worksheet starts with.
class TfrmHourlyRate : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHourlyRate(double hourlyRate, QWidget *parent = nullptr);

    // The rate typed, rounded to cents; a text that is not a number is reported and gives 0.
    double hourlyRate() const;

    QLabel *Label1 = nullptr;
    QLineEdit *edtHourlyRate = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
};
