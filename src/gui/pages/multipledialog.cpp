#include "multipledialog.h"

#include "answers/copycommands.h"
#include "answers/pagenavigation.h"
#include "messages/reporterror.h"
#include "shell/dialogfont.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace {

constexpr quint16 kListFailure = 14020;

// Pages without a label of their own are listed by page number, and so is a copy whose
// naming answer is still empty: a blank entry in the list would name no copy at all.
QString copyLabel(const TAnswer &store, int page, int copy)
{
    const QString label = PickerLabel(store, page, copy);
    if (label.trimmed().isEmpty())
        return QStringLiteral("Page ") + QString::number(copy + 1);
    return label;
}

} // namespace

TfrmMultiple::TfrmMultiple(int page, const TAnswer &store, QWidget *parent, PickerPurpose purpose)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , TheTag(page)
{
    const bool deleting = purpose == PickerPurpose::Delete;
    setObjectName(QStringLiteral("frmMultiple"));
    // A picker that deletes says so: the user must never take it for the one that only shows.
    setWindowTitle(deleting ? QStringLiteral("Delete a Form")
                            : QStringLiteral("Multiple Form Selection Dialog"));
    setFixedSize(396, 230);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setProperty("styleName", QStringLiteral("PanelGradientStyle"));
    panel->setGeometry(rect());

    Label1 = new QLabel(deleting
            ? QStringLiteral("Select the copy of this form that you want to delete from the "
                             "list below.")
            : QStringLiteral("This form exists in more than one copy or has continuation "
                             "schedules. Select the page you desire from the list below."),
        panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(24, 8, 345, 105);
    Label1->setFont(DialogFont(16));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(64, 137, 273, ComboBox1->sizeHint().height());

    btnOk = DialogButton(deleting ? QStringLiteral("Delete") : QStringLiteral("Ok"),
        QStringLiteral("btnOk"), panel, {80, 184, 80, 30});
    btnOk->setDefault(true);
    btnCancel = DialogButton(
        QStringLiteral("Cancel"), QStringLiteral("btnCancel"), panel, {248, 184, 80, 30});
    connect(btnOk, &QPushButton::clicked, this, [this] {
        m_chosenCopy = ComboBox1->currentIndex();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_chosenCopy = 0;
        reject();
    });

    fillList(store);
}

void TfrmMultiple::fillList(const TAnswer &store)
{
    try {
        MaxForms = PickerMaxCopy(store, TheTag);
        for (int copy = 0; copy <= MaxForms; ++copy)
            ComboBox1->addItem(copyLabel(store, TheTag, copy));
        ComboBox1->setCurrentIndex(0);
    } catch (const std::exception &) {
        // The dialog still opens with what was listed.
        ReportError(kListFailure);
    }
}
