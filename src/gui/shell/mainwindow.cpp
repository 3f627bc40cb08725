/*
 * Builds the program's main window, ties every command to it, and keeps the menus in step with the
 * case. The constructor lays out the command bars and splits the space between the navigation tree
 * and the page. It then creates the menus and the command objects, connects the command actions,
 * and runs start-up. Command actions, tree requests and menu requests all pass through runCommand,
 * and so reach RunCommand with m_dialogs and this window. UpdateMenuItems is connected to the case
 * document's, the page screen's and the options' change signals, and recomputes the caption, the
 * Prior and Next buttons, the checked options and the entries shown by copy counters. The first
 * show fits the window to its screen and displays page 0; closing asks about unsaved changes,
 * writes the settings and discards the autosave copy.
 */
#include "mainwindow.h"

#include "answers/pagenavigation.h"
#include "autosave.h"
#include "casecontents.h"
#include "casefile.h"
#include "casefilewatcher.h"
#include "commandactions.h"
#include "commandbars.h"
#include "common/commandboundary.h"
#include "common/userdialogs.h"
#include "editcommands.h"
#include "fieldfinder.h"
#include "filecommands.h"
#include "helpcommands.h"
#include "history/historycommands.h"
#include "mainmenus.h"
#include "messages/commandaborted.h"
#include "navigationtree.h"
#include "optioncommands.h"
#include "packet/packetcommands.h"
#include "pages/copyforms.h"
#include "pages/pagescreen.h"
#include "pdf/converterpool.h"
#include "pdfexport.h"
#include "preview/previewdock.h"
#include "printcommands.h"
#include "recovery/recoverycopies.h"
#include "recoverycommands.h"
#include "review/reviewpanel.h"
#include "review/reviewpanels.h"
#include "treegivesway.h"
#include "undohistory.h"
#include "updatecheck.h"
#include "updatesite.h"
#include "userfolders.h"
#include "window/clientfilename.h"
#include "window/mainwindowsizing.h"
#include "worksheets/worksheetwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

namespace Tolvane5 {

namespace {

// Error numbers handed to ReportError. The first is for a default case file that exists but cannot
// be read at start-up; the second is for an ordinary exception thrown while showing the kin
// worksheet.
constexpr quint16 kDefaultCaseUnreadable = 11340;
constexpr quint16 kKinWorksheetFailure = 14050;

// Tree items and Display menu entries shown only while their form has copies in use.
struct CounterShownEntry
{
    // The store's copy counter that decides; both entries of the row show while it is above zero.
    CopyCounter counter;
    // Object name that NavigationTree::setItemShown looks up.
    const char16_t *treeItem;
    // Name of the MainMenus action; UpdateMenuItems skips a name that MainMenus does not know.
    const char16_t *menuEntry;
};

// Two rows may share a counter, so a form's View and Delete entries appear and disappear together;
// UpdateMenuItems walks all rows on each update.
constexpr CounterShownEntry kShownByCounter[] = {
    {CopyCounter::NoOfForm14_0a, u"tvwForm14_0KinCont", u"mnu14_0KCont"},
    {CopyCounter::NoOfForm14_0b, u"tvwForm14_0SurvCont", u"mnu14_0SCont"},
    {CopyCounter::NoOfForm15_7, u"tvwForm15_7View", u"mnu15_7View"},
    {CopyCounter::NoOfForm15_7, u"tvwForm15_7Delete", u"mnu15_7Delete"},
    {CopyCounter::NoOfForm22_3, u"tvwForm22_3View", u"mnu22_3View"},
    {CopyCounter::NoOfForm22_3, u"tvwForm22_3Delete", u"mnu22_3Delete"},
    {CopyCounter::NoOfCPID, u"tvwCPIDView", u"mnuCPIDView"},
    {CopyCounter::NoOfCPID, u"tvwCPIDDelete", u"mnuCPIDDelete"},
};

// The space between the page and the window's edge that the tree leaves free.
constexpr int kTreeMargin = 15;
// However narrow the window, the tree keeps room for the start of its captions.
constexpr int kNarrowestTree = 150;

} // namespace

// Members are built in the header's order. The presenter's handler holds dialogs by reference, so
// that UserDialogs object has to outlive this window.
TfrmMain::TfrmMain(const Folders &folders, UserDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_presenter([&dialogs](const ErrorReport &report) {
        QApplication::beep();
        dialogs.showReport(report);
    })
    , m_folders(folders)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tolvane5"));
    // Only the starting size; firstShow later fits the window to its screen.
    resize(1000, 551);
    buildLayout();
    // Must follow buildLayout, because the connections use m_commands, m_menus, m_tree and the
    // command objects built there.
    connectCommands();
    // An application-wide filter, so eventFilter sees key events of every widget and picks out
    // those of this window.
    qApp->installEventFilter(this);
    // The LibreOffice profiles of the PDF converters live under this program's settings folder.
    ConverterPool::instance().setSettingsFolder(m_folders.settings);
    // Last, since start-up feeds the page screen, the review panels and the preview dock made by
    // buildLayout.
    StartUp();
}

TfrmMain::~TfrmMain()
{
    // Removed first, so no key event reaches eventFilter while the members it uses are being
    // destroyed.
    qApp->removeEventFilter(this);
    // The page's controls go before the case they show.
    m_pages->stopHandlingEvents();
    // Deleting the central widget here destroys the page screen in the destructor body, before
    // members such as m_document. Left to QMainWindow's child cleanup, it would go only after
    // them.
    delete takeCentralWidget();
}

void TfrmMain::buildLayout()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The command actions come first, because the bars here and the menus below are built from
    // them.
    m_commands = new CommandActions(this);
    m_bars = new CommandBars(central, *m_commands);
    layout->addWidget(m_bars->toolBar());
    layout->addWidget(m_bars->smallBar());
    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_tree = new NavigationTree(m_splitter);
    m_pages = new PageScreen(*this, m_splitter);
    m_pages->setPageScreenFolder(m_folders.pageScreens);
    // The splitter's second pane is the page's scroll box. Stretch factor 1 on index 1 gives the
    // page any extra width when the window grows, while the tree keeps its size.
    m_splitter->addWidget(m_pages->scrollBox());
    m_splitter->setStretchFactor(1, 1);
    new TreeGivesWay(m_splitter);
    // On a small screen the page scrolls sideways rather than squeeze the tree out of sight.
    m_tree->setMinimumWidth(kNarrowestTree);
    // With no collapsible children, no drag can shrink either pane to nothing, and the tree stays
    // at least kNarrowestTree wide.
    m_splitter->setChildrenCollapsible(false);
    // The width the user drags the tree to is kept, also for the next start.
    connect(m_splitter, &QSplitter::splitterMoved, this,
        [this] { m_settings.treeWidth = m_splitter->sizes().constFirst(); });
    layout->addWidget(m_splitter, 1);
    setCentralWidget(central);

    // The menus must exist before EditCommands below, which is handed the Edit menu by its name
    // mnuEdit.
    m_menus = new MainMenus(this, *m_commands);
    m_copies = std::make_unique<CopyForms>(*this, *m_pages, this);
    m_files = std::make_unique<FileCommands>(m_document, *this);
    m_review = std::make_unique<ReviewPanels>(this, m_document, *m_pages, *this, m_dialogs);
    // The paper beside the review: the whole height, to the right of the panels.
    m_preview = new PreviewDock(m_document, *m_pages, m_folders, this);
    // Places the preview to the right of the review panel that ReviewPanels made just above. It
    // stays hidden until the command or the saved settings show it.
    splitDockWidget(m_review->reviewPanel(), m_preview, Qt::Horizontal);
    m_preview->hide();
    // Print and packet commands hand their papers for review to the review panels through this
    // callback, and so hold no pointer to them.
    m_print = std::make_unique<PrintCommands>(
        m_document, *this, [this](const auto &papers) { m_review->showReviewOf(papers); });
    m_history = std::make_unique<HistoryCommands>(m_document, *this, *m_files);
    m_packet = std::make_unique<PacketCommands>(
        m_document, *this, [this](const auto &papers) { m_review->showReviewOf(papers); });
    m_options = std::make_unique<OptionCommands>(*this);
    m_help = std::make_unique<HelpCommands>(this, m_folders, m_dialogs);
    m_finder = std::make_unique<FieldFinder>(*this, m_document, *this, menuBar());
    m_undo = std::make_unique<UndoHistory>(m_document, *this, *this);
    m_edit = std::make_unique<EditCommands>(
        *m_commands, *m_undo, m_menus->menu(QStringLiteral("mnuEdit")));
    // Autosave and recovery share one recovery folder derived from the settings folder.
    const QString recoveryFolder = RecoveryFolderPath(m_folders.settings);
    m_autosave = std::make_unique<Autosave>(
        m_document, [this] { return ClientFileWithShownPage(store(), *m_pages); }, recoveryFolder,
        m_dialogs, this);
    // The watcher and the recovery commands take the file commands and autosave by reference, so
    // they are created after them and destroyed before them.
    m_watcher = std::make_unique<CaseFileWatcher>(m_document, *m_files, *this);
    m_recovery = std::make_unique<RecoveryCommands>(*m_files, *m_autosave, *this, recoveryFolder);
}

void TfrmMain::connectCommands()
{
    // Every command runs at the command boundary, from a menu, a button or its shortcut.
    const auto on = [this](Command command, std::function<void()> run) {
        // The inner lambda keeps its own moved copy of run, which runCommand passes on each time
        // the action triggers.
        connect(m_commands->action(command), &QAction::triggered, this,
            [this, run = std::move(run)] { runCommand(run); });
    };
    // Quit and Exit only call close, so closeEvent's save question and cleanup run for both.
    on(Command::Quit, [this] { close(); });
    on(Command::New, [this] { m_files->New(); });
    on(Command::Open, [this] { m_files->Open(); });
    on(Command::Save, [this] { m_files->Save(); });
    on(Command::SaveAs, [this] { m_files->SaveAs(); });
    on(Command::PreviewPrint, [this] { m_print->PreviewPrint(); });
    on(Command::ExportForFiling, [this] { m_packet->ExportForFiling(); });
    on(Command::History, [this] { m_history->ShowHistory(); });
    on(Command::Exit, [this] { close(); });
    on(Command::KinWorksheet, [this] { DisplayKinWorksheet(); });
    on(Command::AccountingWorksheet, [this] { DisplayAccountingWorksheet(); });
    on(Command::TimeWorksheet, [this] { DisplayTimeWorksheet(); });
    on(Command::Refresh, [this] { m_pages->RefreshClick(); });
    on(Command::Recalculate, [this] { m_pages->CompleteCalc(); });
    on(Command::Prior, [this] { PriorClick(); });
    on(Command::Next, [this] { NextClick(); });
    // Override and CancelOverride both call the same OverrideClick; showOverrideCommands decides
    // which of the two is visible.
    on(Command::Override, [this] { m_pages->OverrideClick(); });
    on(Command::CancelOverride, [this] { m_pages->OverrideClick(); });
    on(Command::ExpandTree, [this] { m_tree->expandAll(); });
    on(Command::CollapseTree, [this] { m_tree->collapseAll(); });
    on(Command::SetHourlyRate, [this] { m_options->SetHourlyRateClick(); });
    on(Command::SetWindowMagnification, [this] { m_options->SetWindowMagnificationClick(); });
    // The two folder commands differ only in the Tag property of their action. It is read once,
    // here, and captured for DefaultFileLocation.
    for (const Command folder : {Command::ClientFilesFolder, Command::RtfWorkFolder}) {
        const int tag = m_commands->action(folder)->property("Tag").toInt();
        on(folder, [this, tag] { m_options->DefaultFileLocation(tag); });
    }
    on(Command::ForceWord, [this] { m_options->ForceWordClick(); });
    on(Command::ForceWordPad, [this] { m_options->ForceWordPadClick(); });
    on(Command::InsertToday, [this] { m_pages->InsertToday(); });
    on(Command::FadeInPages, [this] {
        // The setting is flipped first, then handed to the page screen; UpdateMenuItems sets the
        // action's check from the new value.
        m_settings.fadeInPages = !m_settings.fadeInPages;
        m_pages->setFadeIn(m_settings.fadeInPages);
        UpdateMenuItems();
    });
    on(Command::FindField, [this] { m_finder->FindField(); });
    on(Command::ReviewBeforeFiling, [this] { m_review->showReview(); });
    on(Command::CaseFigures, [this] { m_review->showFigures(); });
    on(Command::CourtPaperPreview, [this] {
        // Toggles the dock's visibility. The connection below keeps the action's check right
        // however the dock is shown or hidden, for example by showAsBefore at start-up.
        m_preview->setVisible(m_preview->isHidden());
        m_preview->raise();
    });
    connect(m_preview, &QDockWidget::visibilityChanged, this, [this] {
        m_commands->action(Command::CourtPaperPreview)->setChecked(!m_preview->isHidden());
    });
    on(Command::Undo, [this] { m_edit->undo(); });
    on(Command::Redo, [this] { m_edit->redo(); });
    on(Command::Cut, [this] { m_edit->cut(); });
    on(Command::Copy, [this] { m_edit->copy(); });
    on(Command::Paste, [this] { m_edit->paste(); });
    on(Command::SelectAll, [this] { m_edit->selectAll(); });
    on(Command::TableOfContents, [this] { m_help->TableofContentsClick(); });
    on(Command::Manual, [this] { m_help->Manual1Click(); });
    on(Command::Tutorial, [this] { m_help->TutorialClick(); });
    on(Command::About, [this] { m_help->AboutBoxClick(); });
    // Display menu page entries and tree items share runNavigation, so a page reached either way
    // takes the same path.
    connect(m_menus, &MainMenus::navigationRequested, this, &TfrmMain::runNavigation);
    // Must come after buildLayout created m_options, whose signal followTheCase connects.
    followTheCase();
    connect(m_menus, &MainMenus::reopenRequested, this,
        [this](int position) { runCommand([this, position] { m_files->Reopen(position); }); });
    connect(m_tree, &NavigationTree::commandRequested, this, &TfrmMain::runNavigation);
}

void TfrmMain::followTheCase()
{
    // One slot keeps the menus, the toolbar and the caption in step with whatever changed.
    connect(&m_document, &CaseDocument::calculated, this, &TfrmMain::UpdateMenuItems);
    connect(&m_document, &CaseDocument::replaced, this, &TfrmMain::UpdateMenuItems);
    connect(&m_document, &CaseDocument::renamed, this, &TfrmMain::UpdateMenuItems);
    connect(&m_document, &CaseDocument::saved, this, &TfrmMain::UpdateMenuItems);
    connect(&m_document, &CaseDocument::modifiedChanged, this, &TfrmMain::UpdateMenuItems);
    connect(m_pages, &PageScreen::shownPageChanged, this, &TfrmMain::UpdateMenuItems);
    // A change of word processor choice matters only for the ForceWord and ForceWordPad checks,
    // which UpdateMenuItems reads from m_wordProcessor.
    connect(m_options.get(), &OptionCommands::wordProcessorChoiceChanged, this,
        &TfrmMain::UpdateMenuItems);
}

void TfrmMain::runCommand(const std::function<void()> &command)
{
    // The one gate this window's commands go through, with the dialogs and this window as parent
    // for whatever RunCommand shows.
    RunCommand(m_dialogs, this, command);
}

void TfrmMain::runNavigation(NavigationCommand command, int tag)
{
    // The switch runs inside runCommand, so errors from the page screen or the copy forms are
    // handled as any command's. The tag is a page for ShowPage and is passed to the copy forms for
    // Picker, NewForm, ViewForm and DeleteForm. The other cases ignore it, and None and
    // ExpandLevel do nothing.
    runCommand([this, command, tag] {
        switch (command) {
        case NavigationCommand::ShowPage:
            m_pages->DisplayAPage(tag);
            break;
        case NavigationCommand::Picker:
            m_copies->ContinuationDlg(tag);
            break;
        case NavigationCommand::NewForm:
            m_copies->NewForm(tag);
            break;
        case NavigationCommand::ViewForm:
            m_copies->ViewForm(tag);
            break;
        case NavigationCommand::DeleteForm:
            m_copies->DeleteForm(tag);
            break;
        case NavigationCommand::SaveAs:
            m_files->SaveAs();
            break;
        case NavigationCommand::KinWorksheet:
            DisplayKinWorksheet();
            break;
        case NavigationCommand::AccountingWorksheet:
            DisplayAccountingWorksheet();
            break;
        case NavigationCommand::TimeWorksheet:
            DisplayTimeWorksheet();
            break;
        case NavigationCommand::ReviewBeforeFiling:
            m_review->showReview();
            break;
        case NavigationCommand::None:
        case NavigationCommand::ExpandLevel:
            break;
        }
    });
}

void TfrmMain::StartUp()
{
    // With no current page, UpdateMenuItems leaves Prior, Next, Refresh and Recalculate alone
    // until firstShow displays page 0.
    m_pages->forgetCurrentPage();
    m_pages->setMagnification(1);
    // A folder problem is shown, but start-up goes on.
    if (const QString problem = PrepareUserFolders(m_folders); !problem.isEmpty())
        m_dialogs.showFailure(this, problem);
    // Checked once at start; setWordFound can change it later.
    m_wordProcessor.wordFound = WordInstalled();
    const QString defaultCase = DefaultCaseFilePath(m_folders.clientFiles);
    // A missing default case file is no error. Only one that exists and cannot be read into the
    // store is reported.
    if (QFileInfo::exists(defaultCase) && !ReadCaseFile(defaultCase, store()).read)
        ReportError(kDefaultCaseUnreadable);
    // The settings are read even when the default case was not, so the recent files and the
    // client file folder survive to the next start.
    const QString builtInClientFiles = m_folders.clientFiles;
    // A settings file that cannot be read leaves the defaults; the user learns why.
    if (const QString problem = ReadINI(m_settings, m_folders); !problem.isEmpty())
        m_dialogs.showWarning(this, problem);
    // ReadINI can change m_folders.clientFiles. Example: if the built-in folder is A and the
    // settings name B, a default case file is provided in B; if both are A, nothing is done.
    if (m_folders.clientFiles != builtInClientFiles) {
        if (const QString problem = ProvideDefaultCaseFile(m_folders, m_folders.clientFiles);
            !problem.isEmpty())
            m_dialogs.showFailure(this, problem);
    }
    // The magnification is 1 until the settings are read, then their value. Fade-in, the panels
    // and the preview follow the settings likewise.
    m_pages->setMagnification(m_settings.windowMagnification);
    m_pages->setFadeIn(m_settings.fadeInPages);
    m_review->showPanelsAsBefore(m_settings);
    m_preview->showAsBefore(m_settings);
    // The default case loaded above is tied to no file name and counts as unchanged.
    m_document.setFileName(QString());
    m_document.setModified(false);
    // Runs through runCommand, so its errors are handled as a command's.
    runUpdateCheck();
}

void TfrmMain::runUpdateCheck()
{
    runCommand([this] {
        // The update site is read from the program folder on each check; the client files folder
        // from the settings goes along.
        UpdateCheck(m_dialogs, this).run(ReadUpdateSite(m_folders.program), m_folders.clientFiles);
    });
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent can come more than once; m_shown limits firstShow to the first.
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
}

void TfrmMain::firstShow()
{
    const QScreen *shownOn = screen();
    // The fitting waits for the first show because frameGeometry is known only then. With no
    // screen, a 1024 x 768 one is assumed.
    fitToScreen(shownOn ? shownOn->geometry() : QRect(0, 0, 1024, 768));
    m_tree->expandAll();
    m_tree->selectItem(QStringLiteral("tvwGeneralInformation"));
    RebuildRecentMenu();
    // The tree is fitted only after page 0 is displayed, because fitTreeToPage measures the
    // displayed page's panel.
    runCommand([this] { m_pages->DisplayAPage(0); });
    fitTreeToPage();
}

void TfrmMain::fitTreeToPage()
{
    // A width the user dragged, stored by splitterMoved or read with the settings, wins over the
    // computed one.
    if (m_settings.treeWidth > 0) {
        setTreeWidth(m_settings.treeWidth);
        return;
    }
    // The tree takes what the page and its scroll bar leave free.
    const int scrollBar = std::max(kTreeMargin, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setTreeWidth(width() - m_pages->panel()->width() - scrollBar - m_splitter->handleWidth()
        - 2 * m_pages->scrollBox()->frameWidth());
}

void TfrmMain::fitToScreen(const QRect &screen)
{
    // Gives the wanted width, height, left edge and tree width for that screen size.
    const MainWindowSize size = MainWindowSizeForScreen(screen.width(), screen.height());
    // A screen narrower than the narrowest window (a laptop's 1280 x 720 at 200 % is 640 wide)
    // gets a window of its own width, with the menus in view, not one hanging over both edges.
    const QSize frame = frameGeometry().size() - this->size(); // known once the window shows
    // boundedTo takes the smaller value of each dimension. Example: 1000 x 700 wanted on a 640 x
    // 360 screen with a frame of 16 x 39 gives 624 x 321.
    const QSize fitted = QSize(size.width, size.height).boundedTo(screen.size() - frame);
    resize(fitted);
    // The left edge is clamped so the frame stays on the screen; in that example the range is 0 to
    // 640 - 624 - 16 = 0. Vertically the window is centred, (360 - 321) / 2 = 19 down, and never
    // placed above the screen's top.
    move(screen.x() + std::clamp(size.left, 0, screen.width() - fitted.width() - frame.width()),
        screen.y() + std::max(0, (screen.height() - fitted.height()) / 2));
    setTreeWidth(size.treeWidth);
}

void TfrmMain::setTreeWidth(int width)
{
    // A negative width becomes 0, and the page pane gets the rest of the window's width. The
    // splitter fits these sizes to its own width and to the tree's minimum.
    const int tree = std::max(0, width);
    m_splitter->setSizes({tree, std::max(0, this->width() - tree)});
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // While a PDF export runs, the window stays open: the export is cancelled and this close
    // refused.
    if (PdfExportRunning()) {
        // LibreOffice is stopped; the export's window then says the PDF file was not written.
        CancelPdfExport();
        event->ignore();
        return;
    }
    bool mayClose = false;
    // mayClose starts false, so the window closes only if SaveChangesFirst returned true.
    runCommand([this, &mayClose] { mayClose = m_files->SaveChangesFirst(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // Settings are written only on an accepted close, after the save question; the case file's
    // access is released after the autosave copy is discarded.
    WriteINI(m_settings, m_folders);
    // Closed cleanly: whatever was not saved was given up at the question.
    m_autosave->discard();
    m_files->access().release();
    event->accept();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses and shortcut overrides of widgets in this window are handled; all other
    // events go on to the base class.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QMainWindow::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
        m_autosave->noteTyping();
    if (event->type() == QEvent::ShortcutOverride) {
        // A field would take the keys for itself (a line edit's Ctrl+E goes to the end of the
        // line, its Ctrl+U erases what stands before the cursor): the window's commands win.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ignoring the override keeps the field from claiming the key, and returning true stops
        // the field from seeing it, so the shortcut reaches the window's action.
        if (m_commands->isShortcut(QKeySequence(key->keyCombination()))) {
            event->ignore();
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // Enter is taken over except in the menu bar and in item views; Page Up and Page Down are
    // always taken over, even in lists and memos; other keys go on.
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The tree is no field: Enter there opens its item, as a click does, so the pages can
        // be reached from the keyboard.
        if (widget == m_tree) {
            m_tree->activateCurrentItem();
            return true;
        }
        // Nor is the menu bar, where Enter opens the menu chosen from the keyboard.
        if (qobject_cast<QMenuBar *>(widget))
            return QMainWindow::eventFilter(watched, event);
        // Nor are the lists of the panels beside the page, where Enter opens what is chosen.
        if (qobject_cast<QAbstractItemView *>(widget))
            return QMainWindow::eventFilter(watched, event);
        // Enter moves on as Tab does, in every field, memos included.
        focusNextChild();
        return true;
    case Qt::Key_PageUp:
        m_pages->ScrollHalfPage(-1);
        return true;
    case Qt::Key_PageDown:
        m_pages->ScrollHalfPage(1);
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void TfrmMain::UpdateMenuItems()
{
    const QString caption = MainWindowCaption(m_document.fileName());
    // The read-only suffix depends on the file commands' access, which is why caseAccessChanged
    // calls this too.
    setWindowTitle(
        m_files->access().isReadOnly() ? caption + QStringLiteral(" (read-only)") : caption);
    const int page = m_pages->currentPage();
    // With no page shown (-1), Prior, Next, Refresh and Recalculate keep their last visibility.
    if (page != -1) {
        const PriorNextVisibility shown = PriorNextShown(store(), page, m_pages->currentCopy());
        m_commands->action(Command::Prior)->setVisible(shown.prior);
        m_commands->action(Command::Next)->setVisible(shown.next);
        m_commands->action(Command::Refresh)->setVisible(true);
        m_commands->action(Command::Recalculate)->setVisible(true);
    }
    m_commands->action(Command::ForceWord)->setChecked(m_wordProcessor.forceWord);
    m_commands->action(Command::ForceWordPad)->setChecked(m_wordProcessor.forceWordPad);
    m_commands->action(Command::FadeInPages)->setChecked(m_settings.fadeInPages);
    // Example: when the counter for form 15_7 drops from 1 to 0, both its View and Delete entries
    // are hidden, in the tree and in the menu.
    for (const CounterShownEntry &entry : kShownByCounter) {
        const bool shown = store().counter(entry.counter) > 0;
        m_tree->setItemShown(QString::fromUtf16(entry.treeItem), shown);
        if (QAction *action = m_menus->action(QString::fromUtf16(entry.menuEntry)))
            action->setVisible(shown);
    }
}

void TfrmMain::selectTreeItem(const QString &name)
{
    m_tree->selectItem(name);
}

void TfrmMain::showToolBar()
{
    m_bars->toolBar()->show();
}

void TfrmMain::showOverrideCommands(bool overrideShown, bool cancelShown)
{
    m_commands->action(Command::Override)->setVisible(overrideShown);
    m_commands->action(Command::CancelOverride)->setVisible(cancelShown);
}

QMenu *TfrmMain::pagePopupMenu()
{
    return m_menus->popup();
}

void TfrmMain::RebuildRecentMenu()
{
    // The settings' list itself is passed by reference, so MainMenus may cut it down to nine
    // paths.
    m_menus->RebuildRecentMenu(m_settings.recentFiles);
}

void TfrmMain::PriorClick()
{
    const int tag = PriorTag(m_pages->currentPage(), m_pages->currentCopy());
    // A negative tag leaves the shown page as it is; NextClick below does the same.
    if (tag >= 0)
        m_pages->DisplayAPage(tag);
}

void TfrmMain::NextClick()
{
    const int tag = NextTag(m_pages->currentPage(), m_pages->currentCopy());
    if (tag >= 0)
        m_pages->DisplayAPage(tag);
}

void TfrmMain::OpenClientFileAtStart(const QString &path)
{
    runCommand([this, path] { m_files->OpenFromCommandLine(path); });
}

void TfrmMain::StartWork(const QString &clientFile)
{
    runCommand([this, clientFile] {
        // Recovery is offered first, even with no client file. Without recovery, the file opens
        // here. After recovery, it opens in a new program window only when it is another file than
        // the recovered case, judged by comparing LockedFilePath of both names.
        const bool recovered = m_recovery->OfferLeftCopies();
        if (clientFile.isEmpty())
            return;
        if (!recovered)
            m_files->OpenFromCommandLine(clientFile);
        else if (LockedFilePath(clientFile) != LockedFilePath(m_document.fileName()))
            m_dialogs.startProgramWindow({clientFile});
    });
}

void TfrmMain::RecoverAtStart(const QString &copyPath)
{
    runCommand([this, copyPath] { m_recovery->RecoverCopy(copyPath); });
}

void TfrmMain::DisplayKinWorksheet()
{
    // CommandAborted and InstalledFileError are rethrown for runCommand. Any other std::exception
    // is reported as kKinWorksheetFailure. The accounting and time worksheets have no such catch.
    try {
        DisplayWorksheet(WorksheetKind::Kin, *this, this);
    } catch (const CommandAborted &) {
        throw;
    } catch (const InstalledFileError &) {
        throw;
    } catch (const std::exception &) {
        ReportError(kKinWorksheetFailure);
    }
}

void TfrmMain::DisplayAccountingWorksheet()
{
    DisplayWorksheet(WorksheetKind::Accounting, *this, this);
}

void TfrmMain::DisplayTimeWorksheet()
{
    DisplayWorksheet(WorksheetKind::Time, *this, this);
}

void TfrmMain::saveOpenWorksheet()
{
    // A worksheet window is modal, so at most one is open, as a child of this window.
    if (auto *window = findChild<TfrmWorksheet *>(QString(), Qt::FindDirectChildrenOnly))
        window->SaveStringGrid();
}

void TfrmMain::recalculateAfterWorksheet()
{
    m_pages->CompleteCalc();
    // The panel is repainted after CompleteCalc, so the page shows the recalculated case.
    m_pages->panel()->update();
}

void TfrmMain::noteUserChange(int index)
{
    m_undo->recordStep(index);
}

void TfrmMain::noteWorksheetChanged(bool edited)
{
    // The window's rows are the case's at once, so that the step holds them.
    saveOpenWorksheet();
    if (edited)
        m_undo->recordStep();
    else
        m_undo->followWithoutStep();
}

QList<QAction *> TfrmMain::editActions()
{
    return {m_commands->action(Command::Undo), m_commands->action(Command::Redo)};
}

void TfrmMain::applyMagnification(double magnification)
{
    // Kept in the settings so WriteINI saves it on close.
    m_settings.windowMagnification = magnification;
    m_pages->setMagnification(magnification);
    // With no page shown, only the setting and the page screen change.
    if (m_pages->currentPage() == -1)
        return;
    // The shown page and copy are displayed again at the new size, then the tree is refitted;
    // fitTreeToPage keeps a width the user dragged.
    m_pages->DisplayAPage(PageTag(m_pages->currentPage(), m_pages->currentCopy()));
    fitTreeToPage();
}

} // namespace Tolvane5
