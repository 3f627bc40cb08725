#pragma once

// What the benchmarks of the desktop program share: a dialog seam that answers nothing, a
// settings folder of their own, and the offscreen application they run in.

#include "common/userdialogs.h"

class QTemporaryDir;

namespace Tolvane5 {

struct Folders;

// No dialog is expected while a benchmark runs; a failure ends it with its text.
class SilentDialogs : public UserDialogs
{
public:
    SaveChoice askToSaveChanges(QWidget *) override { return SaveChoice::No; }
    bool askYesNo(QWidget *, const QString &) override { return false; }
    QString chooseFileToOpen(QWidget *, const FileDialogRequest &) override { return {}; }
    QString chooseFileToSave(QWidget *, const FileDialogRequest &) override { return {}; }
    int runDialog(QDialog &) override { return 0; }
    void showReport(const ErrorReport &report) override { failure = report.message; }
    void showFailure(QWidget *, const QString &text) override { failure = text; }
    QString failure;
};

// The settings, client file and work folders inside `root`, never the user's own.
void UseScratchSettings(Folders &folders, const QTemporaryDir &root);

// Runs the benchmarks of the program in an offscreen application with the program's look.
int RunGuiBenchmarks(int argc, char **argv);

} // namespace Tolvane5
