#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TfrmHourlyRate;
}

namespace Tolvane5 {

// "Set Default Hourly Rate": the rate a new entry of the time worksheet starts with.
class TfrmHourlyRate : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHourlyRate(double hourlyRate, QWidget *parent = nullptr);
    ~TfrmHourlyRate() override;

    // The rate typed, rounded to cents; a text that is not a number is reported and gives 0.
    double hourlyRate() const;

    QLabel *Label1() const;
    QLineEdit *edtHourlyRate() const;
    QPushButton *btnOk() const;
    QPushButton *btnCancel() const;

private:
    std::unique_ptr<Ui::TfrmHourlyRate> m_ui;
};

} // namespace Tolvane5
