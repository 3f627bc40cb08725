#pragma once

class TfrmMain;

// The Options menu: the default hourly rate, the window magnification, the two default folders
// and the choice of word processor.
class OptionCommands
{
public:
    explicit OptionCommands(TfrmMain &window);

    void SetHourlyRateClick();
    void SetWindowMagnificationClick();
    // Tag 1: the client file folder; tag 3: the RTF work folder.
    void DefaultFileLocation(int tag);
    void ForceWordClick();
    void ForceWordPadClick();

private:
    TfrmMain &m_window;
};
