#pragma once

#include <QDialog>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace Ui {
class TfrmAboutDlg;
}

namespace Tolvane5 {

// The about box: the program's title and version, its picture and the credits line.
class TfrmAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAboutDlg(QWidget *parent = nullptr);
    ~TfrmAboutDlg() override;

    QLabel *lblLocalTaxes() const; // the title
    QFrame *Line1() const;
    QLabel *Image1() const;
    QLabel *lblCredits() const;
    QPushButton *btnOk() const;

private:
    std::unique_ptr<Ui::TfrmAboutDlg> m_ui;
};

// " Tolvane5 Demo - Version 5.11"
QString AboutBoxCaption();

} // namespace Tolvane5
