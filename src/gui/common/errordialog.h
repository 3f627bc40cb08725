#pragma once

#include "messages/reporterror.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class TfrmErrorDlg;
}

namespace Tolvane5 {

// The message dialog of every reported code: the catalogue text, under it the added
// instruction, and one button.
class TfrmErrorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmErrorDlg(const ErrorReport &report, QWidget *parent = nullptr);
    ~TfrmErrorDlg() override;

    int AddedInstructCode = 0;
    int TheErrNo = 0;
    QString TheErrStr;

    QLabel *MessageLbl() const;
    QLabel *MessageLbl2() const;
    QPushButton *cbtnOk() const;

private:
    std::unique_ptr<Ui::TfrmErrorDlg> m_ui;
};

} // namespace Tolvane5
