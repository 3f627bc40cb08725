#pragma once

#include "warmconverter.h"

#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Tolvane5 {

// The warm converters of the program: two, one for each core, lent to one conversion at a time
// by any thread. They live until the program ends; their LibreOffice processes end with it.
class ConverterPool
{
public:
    static constexpr int kSize = 2;

    static ConverterPool &instance();

    // Lends a free converter, waiting for one; nullptr when `cancelled` was set meanwhile, or
    // when warm conversion is not to be had here (see unavailable()).
    WarmConverter *acquire(const std::atomic_bool *cancelled);
    void release(WarmConverter *converter);

    // Why warm conversion cannot be had here (LibreOffice or python3-uno missing, LibreOffice
    // failing to start), or empty. Once it failed to start, the one-shot conversion is used for
    // the rest of the program's life.
    QString unavailable() const;
    void setUnavailable(const QString &reason);

    // Ends every LibreOffice of the pool, waiting for the conversions that run, and forgets
    // that warm conversion failed: the next conversion starts afresh.
    void stop();

    // The settings folder whose "Converter" folder holds the converters' profiles; the user's
    // own settings folder until the program says otherwise. A change ends the converters.
    void setSettingsFolder(const QString &folder);

    // When the converters are started afresh (see WarmConverter::kMemoryBound).
    void setRecycleBounds(qint64 residentBytes, int conversions);

    // A converter, to see whether it runs and how big it is.
    const WarmConverter &converter(int index) const { return *m_converters.at(index); }

private:
    ConverterPool();
    WarmConverter *takeFree(); // with m_mutex held
    void endAtExit();
    void stopLocked(std::unique_lock<std::mutex> &lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::array<std::unique_ptr<WarmConverter>, kSize> m_converters;
    std::array<bool, kSize> m_lent {};
    QString m_unavailable;
    QString m_settingsFolder;
};

// A converter lent for the life of this object.
class LentConverter
{
public:
    explicit LentConverter(WarmConverter *converter)
        : m_converter(converter)
    { }
    ~LentConverter()
    {
        if (m_converter)
            ConverterPool::instance().release(m_converter);
    }
    LentConverter(const LentConverter &) = delete;
    LentConverter &operator=(const LentConverter &) = delete;

    WarmConverter *operator->() const { return m_converter; }
    explicit operator bool() const { return m_converter != nullptr; }

private:
    WarmConverter *m_converter;
};

} // namespace Tolvane5
