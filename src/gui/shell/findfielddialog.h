#pragma once

#include "find/findentries.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace Tolvane5 {

// Find Field: a search box over the fields of every page, the worksheet columns and the menu
// commands. The matches are listed as the user types; Enter, a double click or Go takes the one
// selected.
class TfrmFindField : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFindField(QList<FindEntry> entries, QWidget *parent = nullptr);

    // The entry chosen, after the dialog was accepted.
    std::optional<FindEntry> chosen() const;

    QLineEdit *edtSearch = nullptr;
    QListWidget *lstMatches = nullptr;
    QLabel *lblCount = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMatches(const QString &query);

    QList<FindEntry> m_entries;
    QList<FindEntry> m_matches;
};

} // namespace Tolvane5
