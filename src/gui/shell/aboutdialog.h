#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The about box: the program's title and version, its picture and the credits line.
class TfrmAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAboutDlg(QWidget *parent = nullptr);

    QLabel *lblLocalTaxes = nullptr; // the title
    QFrame *Line1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *lblCredits = nullptr;
    QPushButton *btnOk = nullptr;
};

// " Tolvane5 Demo - Version 5.11"
QString AboutBoxCaption();
