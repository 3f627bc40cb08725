/*
 * Creates the window's QAction for each command from one constant table, whose rows give each
 * action its object name, text, shortcut, checkability, visibility at start and folder tag. A
 * compile-time check ties the rows to the Command enumeration, so the constructor's list holds one
 * action per command, in enumeration order. The actions are added to the window so their shortcuts
 * work there, and isShortcut asks whether a key sequence belongs to any of them.
 */
#include "commandactions.h"

#include "common/actionkeysfirst.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <iterator>

namespace Tolvane5 {

namespace {

// One row of kCommands; its position in the table must equal the value of its command.
struct CommandEntry
{
    Command command;
    const char16_t *name; // the action's object name
    const char16_t *text;
    // kNoKeys for a command with no key of its own.
    QKeyCombination shortcut;
    // Four rows are checkable: the two Force rows, Fade in pages and Court Paper Preview.
    bool checkable;
    bool shownAtStart; // the page commands appear once a page is shown
    // Zero means the action gets no Tag property; only ClientFilesFolder and RtfWorkFolder carry
    // one.
    int tag; // the folder a folder entry sets
};

// The empty combination; the constructor compares its combined value with 0 to skip setting a
// shortcut.
constexpr QKeyCombination kNoKeys = QKeyCombination::fromCombined(0);
// Qt::CTRL is the Command key on macOS, so these shortcuts follow each desktop's custom.
constexpr QKeyCombination ctrl(Qt::Key key)
{
    return Qt::CTRL | key;
}

constexpr QKeyCombination ctrlShift(Qt::Key key)
{
    return Qt::CTRL | Qt::SHIFT | key;
}

// clang-format off
constexpr CommandEntry kCommands[] = {
    {Command::Quit,                   u"mnuQuit",                   u"Quit",                            kNoKeys,         false, true,  0},
    {Command::New,                    u"mnuNew",                    u"&New",                            ctrl(Qt::Key_N), false, true,  0},
    {Command::Open,                   u"mnuOpen",                   u"&Open",                           ctrl(Qt::Key_O), false, true,  0},
    {Command::Save,                   u"mnuSave",                   u"&Save",                           ctrl(Qt::Key_S), false, true,  0},
    {Command::SaveAs,                 u"mnuSaveAs",                 u"Save &As",                        kNoKeys,         false, true,  0},
    {Command::PreviewPrint,           u"mnuPreviewPrint",           u"&Preview/Print",                  kNoKeys,         false, true,  0},
    {Command::ExportForFiling,        u"mnuExportForFiling",        u"&Export for Filing...",           kNoKeys,         false, true,  0},
    {Command::History,                u"mnuHistory",                u"&History...",                     kNoKeys,         false, true,  0},
    {Command::Exit,                   u"mnuExit",                   u"E&xit",                           kNoKeys,         false, true,  0},
    {Command::KinWorksheet,           u"actKinWorksheet",           u"Kin and claimants worksheet",     kNoKeys,         false, true,  0},
    {Command::AccountingWorksheet,    u"actAccountingWorksheet",    u"Accounting worksheet",            kNoKeys,         false, true,  0},
    {Command::TimeWorksheet,          u"actTimeWorksheet",          u"Time and services worksheet",     kNoKeys,         false, true,  0},
    {Command::Refresh,                u"actRefresh",                u"Recalculate and redraw the page", kNoKeys,         false, false, 0},
    {Command::Recalculate,            u"actRecalculate",            u"Recalculate the page",            kNoKeys,         false, false, 0},
    {Command::Prior,                  u"actPrior",                  u"Prior page",                      kNoKeys,         false, false, 0},
    {Command::Next,                   u"actNext",                   u"Next page",                       kNoKeys,         false, false, 0},
    {Command::Override,               u"popOverride",               u"Override",                        ctrl(Qt::Key_E), false, false, 0},
    {Command::CancelOverride,         u"popDontOverride",           u"Cancel Override",                 ctrl(Qt::Key_U), false, false, 0},
    {Command::ExpandTree,             u"popExpandTreeView",         u"Expand Tree View",                kNoKeys,         false, true,  0},
    {Command::CollapseTree,           u"popCollapseTreeView",       u"Collapse Tree View",              kNoKeys,         false, true,  0},
    {Command::SetHourlyRate,          u"mnuSetHourlyRate",          u"Set Default Hourly Rate",         kNoKeys,         false, true,  0},
    {Command::SetWindowMagnification, u"mnuSetWindowMagnification", u"Set Window Magnification",        kNoKeys,         false, true,  0},
    {Command::ClientFilesFolder,      u"mnuClientFilesFolder",      u"Client files (TL5)",              kNoKeys,         false, true,  1},
    {Command::RtfWorkFolder,          u"mnuRtfWorkFolder",          u"RTF Temporary Work Files",        kNoKeys,         false, true,  3},
    {Command::ForceWord,              u"mnuForceWord",              u"Force Word",                      kNoKeys,         true,  true,  0},
    {Command::ForceWordPad,           u"mnuForceWordpad",           u"Force Wordpad",                   kNoKeys,         true,  true,  0},
    {Command::InsertToday,            u"mnuInsertToday",            u"Insert Today",                    ctrl(Qt::Key_T), false, true,  0},
    {Command::FadeInPages,            u"mnuFadeInPages",            u"Fade in pages",                   kNoKeys,         true,  true,  0},
    {Command::TableOfContents,        u"mnuTableOfContents",        u"Table of Contents",               Qt::Key_F1,      false, true,  0},
    {Command::Manual,                 u"mnuManual",                 u"Manual",                          kNoKeys,         false, true,  0},
    {Command::Tutorial,               u"mnuTutorial",               u"Tutorial",                        kNoKeys,         false, true,  0},
    {Command::About,                  u"mnuAbout",                  u"About",                           kNoKeys,         false, true,  0},
    {Command::FindField,              u"mnuFindField",              u"&Find Field...",                  ctrl(Qt::Key_F), false, true,  0},
    {Command::ReviewBeforeFiling,     u"mnuReviewBeforeFiling",     u"Review Before Filing",            kNoKeys,         false, true,  0},
    {Command::CaseFigures,            u"mnuCaseFigures",            u"Case Figures",                    kNoKeys,         false, true,  0},
    {Command::CourtPaperPreview,      u"mnuCourtPaperPreview",      u"Court Paper Preview",             kNoKeys,         true,  true,  0},
    {Command::Undo,                   u"mnuUndo",                   u"&Undo",                           ctrl(Qt::Key_Z), false, true,  0},
    {Command::Redo,                   u"mnuRedo",                   u"&Redo",                           ctrlShift(Qt::Key_Z), false, true, 0},
    {Command::Cut,                    u"mnuCut",                    u"Cu&t",                            ctrl(Qt::Key_X), false, true,  0},
    {Command::Copy,                   u"mnuCopy",                   u"&Copy",                           ctrl(Qt::Key_C), false, true,  0},
    {Command::Paste,                  u"mnuPaste",                  u"&Paste",                          ctrl(Qt::Key_V), false, true,  0},
    {Command::SelectAll,              u"mnuSelectAll",              u"Select &All",                     ctrl(Qt::Key_A), false, true,  0},
};
// clang-format on

// The table lists every command once, in the order of the enumeration.
constexpr bool listsEveryCommandInOrder()
{
    // A row left out, doubled or moved shifts command values against indexes; for example, Quit
    // must be 0 and Open must be 2.
    for (std::size_t i = 0; i < std::size(kCommands); ++i) {
        if (int(kCommands[i].command) != int(i))
            return false;
    }
    // The loop alone passes a table with extra rows after SelectAll that keep counting up; this
    // line refuses them.
    return int(kCommands[std::size(kCommands) - 1].command) == int(Command::SelectAll);
}
// A table out of step with the enumeration stops the build here.
static_assert(listsEveryCommandInOrder());

} // namespace

CommandActions::CommandActions(QWidget *window)
    : QObject(window)
{
    // Rows are created in table order, so entry i of m_actions is the action of the command whose
    // value is i.
    for (const CommandEntry &entry : kCommands) {
        // An & in the text marks the menu mnemonic, as in "&New".
        auto *action = new QAction(QString::fromUtf16(entry.text), window);
        action->setObjectName(QString::fromUtf16(entry.name));
        // The table's shortcut is set only when it has keys; Redo's single shortcut is replaced
        // below by two.
        if (entry.shortcut.toCombined() != 0)
            action->setShortcut(QKeySequence(entry.shortcut));
        action->setCheckable(entry.checkable);
        // Six page commands, Refresh through Cancel Override, start hidden.
        action->setVisible(entry.shownAtStart);
        // Reading Tag from an action without it gives an invalid QVariant, not 0.
        if (entry.tag != 0)
            action->setProperty("Tag", entry.tag);
        m_actions.append(action);
    }
    // Redo answers to both keys lawyers know: Ctrl+Shift+Z, and Ctrl+Y from their word processor.
    action(Command::Redo)
        ->setShortcuts({QKeySequence(ctrlShift(Qt::Key_Z)), QKeySequence(ctrl(Qt::Key_Y))});
    // Added to the window, the actions' shortcuts work while the window is active, since
    // Qt::WindowShortcut is the default context; a hidden action cannot be triggered by its key.
    window->addActions(m_actions);
}

// Passes every action to IsShortcutOf, the hidden page commands and both Redo keys among them.
bool CommandActions::isShortcut(const QKeySequence &keys) const
{
    return IsShortcutOf(m_actions, keys);
}

} // namespace Tolvane5
