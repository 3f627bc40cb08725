// Showing a page on screen: read its screen file, wire its controls, calculate the case and fill
// them. Measured for the general information page, for the installed page with the most
// controls (form 22.4) and for a synthetic page screen far larger than any form (200 bound
// controls in panels, with help buttons), on an empty case and on the stress case. Runs
// offscreen, with the window active as on the desktop; the counter "calculations" is how often
// the case was calculated for one display.

#include "guibench.h"
#include "stresscase.h"

#include "case/casedocument.h"
#include "pages/pagescreen.h"
#include "settings/folders.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Tolvane5;

namespace {

QString widget(const QString &cls, const QString &name, QRect g, const QString &inner)
{
    return QStringLiteral("<widget class=\"%1\" name=\"%2\"><property name=\"geometry\"><rect>"
                          "<x>%3</x><y>%4</y><width>%5</width><height>%6</height></rect>"
                          "</property>%7</widget>\n")
        .arg(cls, name)
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(inner);
}

QString tag(int value)
{
    return QStringLiteral("<property name=\"Tag\" stdset=\"0\"><number>%1</number></property>")
        .arg(value);
}

QString text(const QString &value)
{
    return QStringLiteral("<property name=\"text\"><string notr=\"true\">%1</string></property>")
        .arg(value);
}

// A page screen as large as the largest form page (page 33 has 201 answers): four panels of 50
// rows, each row a label and a bound control (text, amount, percentage or check box), a help
// button every fifth row. It is shown as page 31, which has as many answers but no calculated
// ones, so every amount and percentage field holds a number.
QByteArray largePageScreen()
{
    QString panels;
    int answer = 1;
    for (int p = 0; p < 4; ++p) {
        QString rows;
        for (int r = 0; r < 50 && answer <= 200; ++r, ++answer) {
            const int y = 10 + r * 28;
            rows += widget(u"QLabel"_qs, QStringLiteral("lbl%1").arg(answer), {10, y, 300, 24},
                text(QStringLiteral("Answer %1").arg(answer)));
            const int kind = answer % 4;
            if (kind == 3) {
                rows += widget(u"QCheckBox"_qs, QStringLiteral("cbx%1").arg(answer),
                    {320, y, 200, 24}, tag(answer));
            } else {
                rows += widget(u"QLineEdit"_qs, QStringLiteral("edt%1").arg(answer),
                    {320, y, 360, 24}, tag((kind + 1) * 1000 + answer));
            }
            if (r % 5 == 0) {
                const QString callout = widget(u"QFrame"_qs,
                    QStringLiteral("callout%1").arg(answer), {-300, 22, 320, 80},
                    QStringLiteral("<property name=\"visible\"><bool>false</bool></property>")
                        + widget(u"QLabel"_qs, QStringLiteral("calloutText%1").arg(answer),
                            {8, 6, 304, 68}, text(u"Help for this answer."_qs)));
                rows += widget(u"QPushButton"_qs, QStringLiteral("btnHelp%1").arg(answer),
                    {690, y, 22, 22}, tag(answer) + text(u"?"_qs) + callout);
            }
        }
        panels += widget(u"QFrame"_qs, QStringLiteral("pnlSection%1").arg(p),
            {10, 10 + p * 1420, 760, 1410}, rows);
    }
    QString first = widget(u"QLineEdit"_qs, u"edtFirst"_qs, {10, 5, 200, 24}, tag(1000));
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">"
                           "<class>page31</class>")
        + widget(u"QWidget"_qs, u"page31"_qs, {0, 0, 800, 5700}, first + panels)
        + QStringLiteral("</ui>\n"))
        .toUtf8();
}

struct Installation
{
    QTemporaryDir root;
    Folders folders;

    Installation()
    {
        const QString screens = root.filePath(u"PSF"_qs);
        QDir().mkpath(screens);
        const QDir installed(QStringLiteral(TOLVANE5_BIN_DIR "/PSF"));
        for (const QString &name : installed.entryList({u"*.psf"_qs}, QDir::Files))
            QFile::copy(installed.filePath(name), screens + u'/' + name);
        QFile large(screens + u"/page31.psf"_qs);
        if (large.open(QIODevice::WriteOnly))
            large.write(largePageScreen());
        QDir().mkpath(root.filePath(u"program"_qs));
        QFile::copy(QStringLiteral(TOLVANE5_BIN_DIR "/default.tl5"),
            root.filePath(u"program/default.tl5"_qs));
        folders = Folders::ForProgramFolder(root.filePath(u"program"_qs));
        folders.pageScreens = screens;
        UseScratchSettings(folders, root);
    }
};

// Shows the page copy of the tag over and over; state.range(0) is the tag, range(1) 1 for the
// stress case.
void BM_ShowPage(benchmark::State &state)
{
    Installation installation;
    SilentDialogs dialogs;
    TfrmMain window(installation.folders, dialogs);
    window.show();
    // Active, as on the desktop: focus moves into the page and its enter handlers run.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    if (state.range(1)) {
        BuildStressCase(window.document().data());
        // As Open leaves it: the page on screen belongs to the case replaced, never stored.
        window.pages().forgetCurrentPage();
    }
    // Every calculation run is announced by the case: counted here, to prove one run per display.
    int calculations = 0;
    const QMetaObject::Connection counting = QObject::connect(
        &window.document(), &CaseDocument::calculated, [&calculations] { ++calculations; });
    const int tag = int(state.range(0));
    for (auto _ : state) {
        window.pages().DisplayAPage(tag);
        if (!dialogs.failure.isEmpty()) {
            state.SkipWithError(qPrintable(dialogs.failure));
            break;
        }
    }
    QObject::disconnect(counting);
    state.counters["controls"] = double(window.pages().panel()->findChildren<QWidget *>().size());
    state.counters["calculations"] = double(calculations) / double(state.iterations());
    // Deleted controls wait for the event loop; let them go between runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ShowPage)
    ->ArgNames({"tag", "stress"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1300, 0})
    ->Args({1300, 1})
    ->Args({3100, 0})
    ->Args({3100, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
