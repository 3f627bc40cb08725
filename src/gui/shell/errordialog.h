#pragma once

#include "messages/reporterror.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The message dialog of every reported code: the catalogue text, under it the added
// instruction, and one button.
class TfrmErrorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmErrorDlg(const ErrorReport &report, QWidget *parent = nullptr);

    int AddedInstructCode = 0;
    int TheErrNo = 0;
    QString TheErrStr;

    QLabel *MessageLbl = nullptr;
    QLabel *MessageLbl2 = nullptr;
    QPushButton *cbtnOk = nullptr;
};
