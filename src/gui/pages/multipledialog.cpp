#include "multipledialog.h"

#include "answers/copycommands.h"
#include "answers/pagenavigation.h"
#include "common/dialogfont.h"
#include "common/mnemonics.h"
#include "messages/reporterror.h"
#include "ui_multipledialog.h"

#include <exception>

namespace Tolvane5 {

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
    , m_ui(std::make_unique<Ui::TfrmMultiple>())
{
    m_ui->setupUi(this);
    ApplyDialogFonts(*this);
    if (purpose == PickerPurpose::Delete)
        sayItDeletes();
    // The list is as high as the style draws it.
    m_ui->ComboBox1->resize(m_ui->ComboBox1->width(), m_ui->ComboBox1->sizeHint().height());

    connect(m_ui->btnOk, &QPushButton::clicked, this, [this] {
        m_chosenCopy = m_ui->ComboBox1->currentIndex();
        accept();
    });
    connect(m_ui->btnCancel, &QPushButton::clicked, this, [this] {
        m_chosenCopy = 0;
        reject();
    });

    fillList(store);
    AssignDialogMnemonics(this);
}

TfrmMultiple::~TfrmMultiple() = default;

void TfrmMultiple::sayItDeletes()
{
    setWindowTitle(QStringLiteral("Delete a Form"));
    m_ui->Label1->setText(QStringLiteral(
        "Select the copy of this form that you want to delete from the list below."));
    m_ui->btnOk->setText(QStringLiteral("Delete"));
}

void TfrmMultiple::fillList(const TAnswer &store)
{
    try {
        MaxForms = PickerMaxCopy(store, TheTag);
        for (int copy = 0; copy <= MaxForms; ++copy)
            m_ui->ComboBox1->addItem(copyLabel(store, TheTag, copy));
        m_ui->ComboBox1->setCurrentIndex(0);
    } catch (const std::exception &) {
        // The dialog still opens with what was listed.
        ReportError(kListFailure);
    }
}

QLabel *TfrmMultiple::Label1() const
{
    return m_ui->Label1;
}

QComboBox *TfrmMultiple::ComboBox1() const
{
    return m_ui->ComboBox1;
}

QPushButton *TfrmMultiple::btnOk() const
{
    return m_ui->btnOk;
}

QPushButton *TfrmMultiple::btnCancel() const
{
    return m_ui->btnCancel;
}

} // namespace Tolvane5
