#pragma once

#include "processgroup.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QString>

#include <atomic>
#include <memory>

namespace Tolvane5 {

// What became of one conversion.
struct ConversionResult
{
    enum Outcome {
        Converted,
        Failed, // LibreOffice could not convert it, or did not finish in time
        Cancelled,
        Unavailable, // a warm LibreOffice cannot be had here; the one-shot conversion may
    };
    Outcome outcome = Converted;
    QString message; // what went wrong, for the user

    static ConversionResult failed(Outcome outcome, const QString &message)
    {
        return {outcome, message};
    }
};

// One LibreOffice kept running (headless, listening on a private pipe, with a profile folder of
// its own under the settings folder) and driven through a small Python helper over UNO. It is
// started on first use, started afresh when it died, hung or grew too big, and ended with this
// object. One conversion at a time: the pool lends it to one caller.
class WarmConverter
{
public:
    // Converter `number` of the pool, its profile in `settingsFolder`/Converter/`number` (or in
    // `number`-2 and so on, while other programs use that).
    WarmConverter(const QString &settingsFolder, int number);

    // Converts the RTF file `rtfPath` to the PDF file `pdfPath`, written in place.
    ConversionResult convert(const QString &rtfPath, const QString &pdfPath, bool pdfA,
        QDeadlineTimer deadline, const std::atomic_bool *cancelled);

    // Ends LibreOffice; the next conversion starts it again.
    void stop() { m_process.kill(); }
    // Ends LibreOffice at once at the program's end, whatever uses it.
    void endAtExit() { m_process.signalGroup(); }

    // Whether LibreOffice runs now (for the tests and the memory figures).
    bool running() const { return m_process.started(); }
    ProcessGroup::Usage usage() const { return m_process.usage(); }
    int processGroup() const { return m_process.group(); }

    // A LibreOffice that grew past this is ended after its conversion and started afresh at the
    // next: idle it holds about 200 MB, and it grows by some 60 MB with every long document.
    static constexpr qint64 kMemoryBound = 1024LL * 1024 * 1024;
    // ... and after this many conversions at the latest.
    static constexpr int kConversionBound = 200;
    void setRecycleBounds(qint64 residentBytes, int conversions)
    {
        m_memoryBound = residentBytes;
        m_conversionBound = conversions;
    }

private:
    ConversionResult start(QDeadlineTimer deadline, const std::atomic_bool *cancelled);
    ConversionResult request(const QString &rtfPath, const QString &pdfPath, bool pdfA,
        QDeadlineTimer deadline, const std::atomic_bool *cancelled, bool &restart);

    bool claimFolder();

    QString m_folder;
    // This program's claim on m_folder: LibreOffice shares a running instance with any other
    // started on the same profile, so another Tolvane5 running takes a folder beside it.
    std::unique_ptr<QLockFile> m_claim;
    ProcessGroup m_process;
    int m_conversions = 0;
    qint64 m_memoryBound = kMemoryBound;
    int m_conversionBound = kConversionBound;
};

// The messages shared by the warm and the one-shot conversion.
QString ConversionTimedOutMessage();
QString ConversionCancelledMessage();

} // namespace Tolvane5
