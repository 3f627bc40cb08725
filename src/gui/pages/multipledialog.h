#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace Ui {
class TfrmMultiple;
}

namespace Tolvane5 {

class TAnswer;

// What the user picks a copy for: to look at it, or to delete it. The picker says which.
enum class PickerPurpose { View, Delete };

// The copy picker: lists the copies of a page, each by one of its answers, and gives the copy
// the user chose.
class TfrmMultiple : public QDialog
{
    Q_OBJECT

public:
    TfrmMultiple(int page, const TAnswer &store, QWidget *parent = nullptr,
        PickerPurpose purpose = PickerPurpose::View);
    ~TfrmMultiple() override;

    // The chosen copy: the selected position after Ok, 0 after Cancel.
    int chosenCopy() const { return m_chosenCopy; }

    int TheTag = 0; // the page listed
    int MaxForms = 0; // the highest copy number listed

    QLabel *Label1() const;
    QComboBox *ComboBox1() const;
    QPushButton *btnOk() const;
    QPushButton *btnCancel() const;

private:
    // A picker that deletes says so: the user must never take it for the one that only shows.
    void sayItDeletes();
    void fillList(const TAnswer &store);

    std::unique_ptr<Ui::TfrmMultiple> m_ui;
    int m_chosenCopy = 0;
};

} // namespace Tolvane5
