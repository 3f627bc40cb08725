#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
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

    // The chosen copy: the selected position after Ok, 0 after Cancel.
    int chosenCopy() const { return m_chosenCopy; }

    int TheTag = 0; // the page listed
    int MaxForms = 0; // the highest copy number listed

    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void fillList(const TAnswer &store);

    int m_chosenCopy = 0;
};
