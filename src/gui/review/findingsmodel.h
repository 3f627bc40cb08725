#pragma once

#include "review/finding.h"

#include <QColor>
#include <QStandardItemModel>

namespace Tolvane5 {

// The findings of a review for a tree view: one row for each paper, in the order of the court
// file, and under it the paper's findings, those that must be fixed first. A finding's row holds
// its sentence, its severity (SeverityRole) and, for a screen reader, both in words.
class FindingsModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Role { SeverityRole = Qt::UserRole + 3 };

    explicit FindingsModel(QObject *parent = nullptr);

    // Shows the findings; false when they are the ones already shown, which then stay as they
    // are (the view keeps its selection and place).
    bool setFindings(const QList<Finding> &findings);
    const QList<Finding> &findings() const { return m_findings; }

    // The finding of a row; nullptr for a paper's row.
    const Finding *findingAt(const QModelIndex &index) const;
    // The paper of a paper's row; nullptr for a finding's row.
    const PrintBox *paperAt(const QModelIndex &index) const;
    // The row (its first column) of the finding that says the same of the same place; invalid
    // when none does.
    QModelIndex indexOf(const Finding &finding) const;
    QModelIndex indexOf(const PrintBox *paper) const;

private:
    QList<Finding> m_findings;
};

// How many findings of each severity: "2 to fix, 1 to check, 3 notes"; empty for none.
QString FindingCounts(const QList<Finding> &findings);

// "Must fix", "Check" or "Note": how the panel names a severity.
QString SeverityWords(Severity severity);
// Red for what must be fixed, amber for what to check, blue for a note: readable on white.
QColor SeverityColour(Severity severity);

} // namespace Tolvane5
