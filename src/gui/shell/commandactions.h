#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeySequence;
class QWidget;

namespace Tolvane5 {

// The commands of the main window.
enum class Command {
    Quit,
    New,
    Open,
    Save,
    SaveAs,
    PreviewPrint,
    ExportForFiling, // a PDF file per paper and the complete file, for electronic filing
    History, // what was printed of the case, and what changed since
    Exit,
    KinWorksheet,
    AccountingWorksheet,
    TimeWorksheet,
    Refresh, // rebuilds the page from its screen file
    Recalculate, // stores and recalculates the page in place
    Prior,
    Next,
    Override,
    CancelOverride,
    ExpandTree,
    CollapseTree,
    SetHourlyRate,
    SetWindowMagnification,
    ClientFilesFolder,
    RtfWorkFolder,
    ForceWord,
    ForceWordPad,
    InsertToday,
    FadeInPages,
    TableOfContents,
    Manual,
    Tutorial,
    About,
    FindField,
    ReviewBeforeFiling, // the Review panel beside the page
    CaseFigures, // the Figures panel beside the page
    CourtPaperPreview, // the preview of the court paper beside the page, shown or closed
    Undo, // the last step of the case, or the typing in the focused field
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
};

// One QAction per command, shared by the menus, the command bars and the shortcuts. Whether a
// command is offered, can be used or is ticked lives on its action; whoever shows it follows.
class CommandActions : public QObject
{
    Q_OBJECT

public:
    // The actions belong to `window`, so their shortcuts work wherever it has the focus.
    explicit CommandActions(QWidget *window);

    QAction *action(Command command) const { return m_actions.at(int(command)); }
    // Whether the keys are a shortcut of a command that can be used: those win over what a
    // field would do with the same keys (a line edit's Ctrl+E and Ctrl+U, say).
    bool isShortcut(const QKeySequence &keys) const;

private:
    QList<QAction *> m_actions; // by command
};

} // namespace Tolvane5
