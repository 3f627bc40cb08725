// docshots: takes the pictures of the manual and the tutorial from the running program, as a
// lawyer sees it: the main window, the general information of the example wrongful-death case,
// its three worksheets, form 14.0 with the preview of its court paper beside it, the print
// selection, the filing packet once exported, the hourly rate dialog, and the Review and Figures
// panels beside form 14.0 once two mistakes are made in the case.
//   docshots OUT_FOLDER CASE.tl5
// It needs a real X server (scripts/docs/take-screenshots runs it under Xvfb) and a scratch
// home folder: it starts the program as a first start would and never saves the case.

#include "answers/answernames.h"
#include "answers/pagecatalogue.h"
#include "common/qtuserdialogs.h"
#include "documents/printpresets.h"
#include "packet/exportdialog.h"
#include "packet/packetcommands.h"
#include "pages/pagescreen.h"
#include "preview/previewdock.h"
#include "review/figurespanel.h"
#include "review/findingsmodel.h"
#include "review/reviewpanel.h"
#include "review/reviewpanels.h"
#include "settings/folders.h"
#include "shell/applicationlook.h"
#include "shell/mainwindow.h"
#include "shell/navigationtree.h"
#include "shell/optioncommands.h"
#include "shell/printcommands.h"
#include "shell/selectedformsdialog.h"
#include "worksheets/worksheetschema.h"
#include "worksheets/worksheetwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QQueue>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidgetItem>

#include <functional>

using namespace Qt::StringLiterals;
using namespace Tolvane5;

namespace {

// A page takes two seconds to fade in.
constexpr int kPageShown = 2500;

// Lets the window draw itself before a picture is taken.
void settle(int milliseconds = 700)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The dialogs a person would answer, except the program's own dialogs, which the script
// fills, photographs and closes. Questions are answered No: nothing is saved.
class ScriptedDialogs : public QtUserDialogs
{
public:
    QQueue<std::function<int(QDialog &)>> whileOpen;

    int runDialog(QDialog &dialog) override
    {
        if (whileOpen.isEmpty())
            return QtUserDialogs::runDialog(dialog);
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
        settle();
        const int result = whileOpen.dequeue()(dialog);
        dialog.done(result);
        return result;
    }
    bool askYesNo(QWidget *, const QString &) override { return false; }
    SaveChoice askToSaveChanges(QWidget *) override { return SaveChoice::No; }
};

class Photographer
{
public:
    explicit Photographer(const QString &folder)
        : m_folder(folder)
    { }

    // The screen where `window` stands, as the X server shows it: dialogs over it included; of
    // `part` (in the window's coordinates) only, when it is given.
    bool take(const QWidget &window, const QString &name, const QRect &part = {})
    {
        settle(200);
        const QRect area = part.isNull() ? window.frameGeometry()
                                         : QRect(window.mapToGlobal(part.topLeft()), part.size());
        const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
            0, area.x(), area.y(), area.width(), area.height());
        const QString path = m_folder.filePath(name);
        if (picture.isNull() || !picture.save(path)) {
            QTextStream(stderr) << "docshots: could not write " << path << '\n';
            m_failed = true;
            return false;
        }
        QTextStream(stdout) << path << '\n';
        return true;
    }
    bool failed() const { return m_failed; }

private:
    QDir m_folder;
    bool m_failed = false;
};

void click(TfrmMain &window, const QString &treeItem)
{
    NavigationTree *tree = window.tree();
    tree->selectItem(treeItem);
    emit tree->itemClicked(tree->item(treeItem), 0);
    settle(kPageShown);
}

// The worksheet of `show` opened over the case, row `row` selected, photographed, closed.
void photographWorksheet(TfrmMain &window, ScriptedDialogs &dialogs, Photographer &camera,
    void (TfrmMain::*show)(), int row, const QString &name)
{
    dialogs.whileOpen.enqueue([&camera, row, name](QDialog &dialog) {
        auto &worksheet = dynamic_cast<TfrmWorksheet &>(dialog);
        // Selected by the program, not by a click: the focus stays in the first field, so
        // the row is not saved again on the way.
        worksheet.StringGrid->setCurrentIndex(worksheet.StringGrid->model()->index(row, 0));
        camera.take(worksheet, name);
        return int(QDialog::Accepted);
    });
    (window.*show)();
    settle();
}

// Display > Review Before Filing and Case Figures over the case with two mistakes: the county
// left blank on the general information and a share of the kin worksheet 1,000.00 too large.
// The finding of form 14.0's allocation is chosen, which opens form 14.0 at its field.
void photographReview(TfrmMain &window, Photographer &camera)
{
    window.store().Page(0, 0).setText(Page00::CourtCounty, QString());
    WorksheetGrid &kin = window.worksheets().KSchedList;
    kin.setCell(KinColumn::Amount, 1, u"46,000.00"_s);
    window.pages().CompleteCalc();
    ReviewPanels &panels = window.reviewPanels();
    panels.showReview();
    panels.showFigures();
    settle();
    const FindingsModel &findings = *panels.reviewPanel()->findings();
    for (int paper = 0; paper < findings.rowCount(); ++paper) {
        const QModelIndex heading = findings.index(paper, 0);
        for (int row = 0; row < findings.rowCount(heading); ++row) {
            const QModelIndex index = findings.index(row, 0, heading);
            const FindingPlace place = findings.findingAt(index)->place;
            if (place.kind == FindingPlace::Answer && place.page == 1) {
                panels.reviewPanel()->view()->setCurrentIndex(index);
                panels.goTo(place);
                settle(kPageShown);
                // The page and the panels beside it.
                const int left = window.pages().scrollBox()->mapTo(&window, QPoint(0, 0)).x();
                camera.take(window, u"review-panels.png"_s,
                    QRect(left, 0, window.width() - left, window.height()));
                return;
            }
        }
    }
    QTextStream(stderr) << "docshots: no finding of form 14.0 to show\n";
}

// Display > Court Paper Preview beside form 14.0: the paper as LibreOffice lays it out, with the
// field that has the cursor marked, waited for, photographed with the page, and closed again.
void photographPreview(TfrmMain &window, Photographer &camera)
{
    PreviewDock &dock = window.previewDock();
    QEventLoop waiting;
    QObject::connect(&dock, &PreviewDock::paperShown, &waiting, &QEventLoop::quit);
    QTimer::singleShot(120'000, &waiting, &QEventLoop::quit);
    // The cursor in the court of the action: the preview marks where it prints.
    window.pages().FocusAnswerField(Page01::PendingCourt);
    dock.show();
    waiting.exec();
    if (!dock.shownDocument()) {
        QTextStream(stderr) << "docshots: the preview showed no paper: " << dock.message()
                            << dock.status() << '\n';
        return;
    }
    settle(1500);
    const int left = window.pages().scrollBox()->mapTo(&window, QPoint(0, 0)).x();
    camera.take(window, u"court-paper-preview.png"_s,
        QRect(left, 0, window.width() - left, window.height()));
    dock.close();
    settle();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Tolvane5"_s);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() != 2) {
        QTextStream(stderr) << "Usage: docshots OUT_FOLDER CASE.tl5\n";
        return 2;
    }
    if (QGuiApplication::platformName() != u"xcb") {
        QTextStream(stderr) << "docshots: run it on an X server (xvfb-run), not on "
                            << QGuiApplication::platformName() << '\n';
        return 2;
    }
    QDir().mkpath(arguments.at(0));
    Photographer camera(arguments.at(0));
    const QString casePath = QFileInfo(arguments.at(1)).absoluteFilePath();

    InstallApplicationLook(application);
    ScriptedDialogs dialogs;
    TfrmMain window(Folders::ForRunningProgram(), dialogs);
    window.show();
    settle(kPageShown);

    // A new case: the window as it first opens.
    camera.take(window, u"main-window.png"_s);

    // Options > Set Default Hourly Rate, with a rate typed in.
    dialogs.whileOpen.enqueue([&camera](QDialog &dialog) {
        auto *rate = dialog.findChild<QLineEdit *>(u"edtHourlyRate"_s);
        rate->setText(u"300"_s);
        rate->setFocus();
        camera.take(dialog, u"hourly-rate.png"_s);
        return int(QDialog::Rejected);
    });
    window.optionCommands().SetHourlyRateClick();

    // The example case, page by page.
    window.OpenClientFileAtStart(casePath);
    settle(kPageShown);
    camera.take(window, u"general-information.png"_s);

    photographWorksheet(
        window, dialogs, camera, &TfrmMain::DisplayKinWorksheet, 0, u"kin-worksheet.png"_s);
    photographWorksheet(window, dialogs, camera, &TfrmMain::DisplayAccountingWorksheet, 0,
        u"accounting-worksheet.png"_s);
    photographWorksheet(
        window, dialogs, camera, &TfrmMain::DisplayTimeWorksheet, 0, u"time-worksheet.png"_s);

    click(window, u"tvwForm14_0F"_s);
    camera.take(window, u"form-14-0-front.png"_s);
    photographPreview(window, camera);
    click(window, u"tvwForm14_0B"_s);
    camera.take(window, u"form-14-0-back.png"_s);

    // File > Preview/Print with the wrongful-death papers ticked; closed without printing.
    dialogs.whileOpen.enqueue([&camera](QDialog &dialog) {
        auto &selection = dynamic_cast<TfrmSelectedForms &>(dialog);
        for (const QString &box : {u"cbx14_0"_s, u"cbx14_01"_s, u"cbx14_1"_s, u"cbx14_2"_s,
                 u"cbxKinWk"_s, u"cbxApplAttyFees"_s, u"cbxJEAttyFees"_s, u"cbxRetainer"_s})
            selection.checkBox(box)->setChecked(true);
        selection.PageControl1->setCurrentIndex(1);
        camera.take(selection, u"print-selection.png"_s);
        return int(QDialog::Rejected);
    });
    window.printCommands().PreviewPrint();

    // File > Export for Filing of the wrongful-death papers, signed, into the client file folder
    // of the scratch home: the window once the files are written, each with its size.
    const QString packetFolder
        = QDir(window.folders().clientFiles).filePath(u"Whitcombe filing packet"_s);
    dialogs.whileOpen.enqueue([&camera, packetFolder](QDialog &dialog) {
        auto &packet = dynamic_cast<TfrmExportForFiling &>(dialog);
        packet.tickOnly(FindPrintPreset(u"wrongful-death"_s)->boxes);
        packet.setFolder(packetFolder);
        packet.cbxSign->setChecked(true);
        packet.btnExport->click();
        settle();
        camera.take(packet, u"export-for-filing.png"_s);
        return int(QDialog::Rejected);
    });
    window.packetCommands().ExportForFiling();

    photographReview(window, camera);

    window.close();
    return camera.failed() ? 1 : 0;
}
