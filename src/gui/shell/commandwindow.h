#pragma once

class QWidget;

namespace Tolvane5 {

class PageScreen;
class UserDialogs;
struct Folders;
struct Settings;
struct WordProcessorChoice;

// What the file, print and option commands need of the window that runs them, beside the case
// document they work on: the parent of their dialogs, the page on screen (stored before the
// case is written or printed), the folders and settings, and the few things of the window's own
// that a command changes.
class CommandWindow
{
public:
    virtual ~CommandWindow() = default;

    virtual QWidget *dialogParent() = 0;
    virtual UserDialogs &dialogs() = 0;
    virtual PageScreen &pages() = 0;
    // The folders the Options menu may change: the client file folder and the RTF work folder.
    virtual Folders &folders() = 0;
    virtual Settings &settings() = 0;
    virtual WordProcessorChoice &wordProcessorChoice() = 0;

    // The recent files of the settings changed: the File menu shows them again.
    virtual void recentFilesChanged() = 0;
    // The open case was opened read-only, or may be saved again: the caption says which.
    virtual void caseAccessChanged() = 0;
    // The page panel at a new scale, at once.
    virtual void applyMagnification(double magnification) = 0;
};

} // namespace Tolvane5
