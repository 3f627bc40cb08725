#pragma once

#include "answers/casedata.h"

#include <QObject>
#include <QString>

namespace Tolvane5 {

// The open case: its answers and worksheets, the file it belongs to and whether it has changes
// not yet saved. Whatever changes the case goes through here, and the signals tell the rest of
// the program (the menus, the caption, the panels to come) that it did, so nobody has to be
// called by hand after a command. It holds no widget state: the desktop program and the
// command line can share it.
class CaseDocument : public QObject
{
    Q_OBJECT

public:
    explicit CaseDocument(QObject *parent = nullptr);

    TAnswer &store() { return m_case.store(); }
    const TAnswer &store() const { return m_case.store(); }
    Worksheets &worksheets() { return m_case.worksheets(); }
    // The store and the worksheets together, for code that builds a whole case (tests, the
    // stress case of the benchmarks).
    CaseData &data() { return m_case; }

    // The client file the case was read from or last saved to; empty for an untitled case.
    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // A fresh, empty store in place of the old one (New, Open, Reopen).
    void replace();
    // Recalculates the whole case (calc/calculate.h); its messages are shown when it ends.
    void calculate();
    // Answers were stored from the screen, a copy added or deleted, a worksheet put back: who
    // shows the case looks again. Whether that is a change to save is the modified flag's
    // business (leaving a field without typing changes nothing).
    void noteAnswersChanged();
    // The case was written to `fileName`, which it now belongs to.
    void noteSaved(const QString &fileName);

signals:
    void answersChanged();
    void calculated();
    void saved(const QString &fileName);
    void renamed(const QString &fileName);
    void replaced();
    void modifiedChanged(bool modified);

private:
    CaseData m_case;
    QString m_fileName;
    bool m_modified = false;
};

} // namespace Tolvane5
