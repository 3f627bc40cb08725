/*
 * Builds the fixed-size message dialog of an error report: a styled panel filling the dialog, a
 * word-wrapped label of the message with the caller's detail, a second one of the instruction, and
 * one default Ok button that accepts. The public fields keep the report's code, its instruction
 * digit and the caller's text.
 */
#include "errordialog.h"

#include "dialogfont.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel *messageLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(DialogFont(16));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

// A title bar without the window's system buttons, so the dialog closes through its button or the
// keyboard.
TfrmErrorDlg::TfrmErrorDlg(const ErrorReport &report, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , AddedInstructCode(ErrorCode {report.code}.instructionDigit())
    , TheErrNo(report.code)
    , TheErrStr(report.callerText)
{
    setObjectName(QStringLiteral("frmErrorDlg"));
    setWindowTitle(QStringLiteral("Error/Warning/Notice Dialog"));
    setFixedSize(537, 336);
    // The "Tag" property holds the message number taken from the code.
    setProperty("Tag", ErrorCode {report.code}.messageNumber());

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setProperty("styleName", QStringLiteral("PanelGradientStyle"));
    // rect() is read after setFixedSize, so the panel covers the whole 537 × 336 dialog.
    panel->setGeometry(rect());

    // A caller's detail (the field and what to type) stands below the catalogue's text.
    const QString message = report.detail.isEmpty()
        ? report.message
        : report.message + QStringLiteral("\n\n") + report.detail;
    MessageLbl = messageLabel(panel, message, QRect(16, 8, 505, 159));
    MessageLbl->setObjectName(QStringLiteral("MessageLbl"));
    // The instruction's label starts at y 166, meeting the message label that ends at 167, and
    // stops above the button at 285.
    MessageLbl2 = messageLabel(panel, report.instruction, QRect(16, 166, 505, 105));
    MessageLbl2->setObjectName(QStringLiteral("MessageLbl2"));

    cbtnOk
        = DialogButton(QStringLiteral("Ok"), QStringLiteral("cbtnOk"), panel, {207, 285, 127, 30});
    // Default, so Enter accepts the dialog.
    cbtnOk->setDefault(true);
    connect(cbtnOk, &QPushButton::clicked, this, &QDialog::accept);
}
