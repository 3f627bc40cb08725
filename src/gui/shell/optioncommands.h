#pragma once

#include <QObject>

namespace Tolvane5 {

class CommandWindow;

// The Options menu: the default hourly rate, the window magnification, the two default folders
// and the choice of word processor.
class OptionCommands : public QObject
{
    Q_OBJECT

public:
    explicit OptionCommands(CommandWindow &window, QObject *parent = nullptr);

    void SetHourlyRateClick();
    void SetWindowMagnificationClick();
    // Tag 1: the client file folder; tag 3: the RTF work folder.
    void DefaultFileLocation(int tag);
    void ForceWordClick();
    void ForceWordPadClick();

signals:
    // Force Word or Force Wordpad was switched: the menu's ticks follow.
    void wordProcessorChoiceChanged();

private:
    CommandWindow &m_window;
};

} // namespace Tolvane5
