/*
 * Lends a fixed set of kSize WarmConverter objects to callers on any thread, one caller per
 * converter at a time. acquire takes the mutex, marks the first free converter in m_lent and
 * returns it; when none is free it sleeps on m_released until release clears a flag and notifies.
 * stop, setRecycleBounds and setSettingsFolder first wait until no converter is lent and only then
 * touch the converters. A reason given to setUnavailable makes every acquire return nullptr until
 * stop clears it.
 */
#include "converterpool.h"

#include "settings/folders.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace Tolvane5 {

ConverterPool &ConverterPool::instance()
{
    // Never destroyed: a conversion on another thread may still use it while the program ends.
    // Its LibreOffice processes are ended then (and by their helpers when the program is
    // killed).
    static ConverterPool *pool = [] {
        // The exit handler is registered before the pool exists, but it runs only at exit, when
        // instance() hands back the pool already built instead of making another.
        std::atexit([] { instance().endAtExit(); });
        return new ConverterPool;
    }();
    return *pool;
}

void ConverterPool::endAtExit()
{
    for (const auto &converter : m_converters)
        converter->endAtExit();
}

ConverterPool::ConverterPool()
    : m_settingsFolder(DefaultSettingsFolder())
{
    // Each converter gets its position counted from 1: index 0 gets 1, index 1 gets 2.
    for (int i = 0; i < kSize; ++i)
        m_converters[i] = std::make_unique<WarmConverter>(m_settingsFolder, i + 1);
}

WarmConverter *ConverterPool::takeFree()
{
    // The lowest free index wins, so converter 1 is lent whenever it is free.
    for (int i = 0; i < kSize; ++i) {
        if (!m_lent[i]) {
            m_lent[i] = true;
            return m_converters[i].get();
        }
    }
    return nullptr;
}

WarmConverter *ConverterPool::acquire(const std::atomic_bool *cancelled)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Unavailability is looked at before a free converter, so once a reason is set every
        // caller gets nullptr, including callers already waiting, whom setUnavailable wakes.
        if (!m_unavailable.isEmpty() || (cancelled && cancelled->load()))
            return nullptr;
        if (WarmConverter *converter = takeFree())
            return converter;
        // Woken by a release; the cancel flag is looked at now and then.
        m_released.wait_for(lock, std::chrono::milliseconds(50));
    }
}

void ConverterPool::release(WarmConverter *converter)
{
    {
        std::lock_guard lock(m_mutex);
        for (int i = 0; i < kSize; ++i) {
            // A pointer the pool does not own changes no flag, but waiters are still woken.
            if (m_converters[i].get() == converter)
                m_lent[i] = false;
        }
    }
    // Notifying after the lock is released lets a woken waiter take the mutex at once.
    m_released.notify_all();
}

QString ConverterPool::unavailable() const
{
    std::lock_guard lock(m_mutex);
    return m_unavailable;
}

void ConverterPool::setUnavailable(const QString &reason)
{
    {
        std::lock_guard lock(m_mutex);
        m_unavailable = reason;
    }
    m_released.notify_all();
}

void ConverterPool::stop()
{
    std::unique_lock lock(m_mutex);
    stopLocked(lock);
}

void ConverterPool::stopLocked(std::unique_lock<std::mutex> &lock)
{
    // Once no converter is lent, the lock stays held while the converters stop, so no acquire can
    // lend one meanwhile.
    m_released.wait(lock, [this] {
        return std::none_of(m_lent.begin(), m_lent.end(), [](bool lent) { return lent; });
    });
    for (const auto &converter : m_converters)
        converter->stop();
    // Clearing the reason lets the next acquire lend a converter again.
    m_unavailable.clear();
}

void ConverterPool::setRecycleBounds(qint64 residentBytes, int conversions)
{
    std::unique_lock lock(m_mutex);
    // The same wait keeps new bounds from reaching a converter in the middle of a conversion.
    m_released.wait(lock, [this] {
        return std::none_of(m_lent.begin(), m_lent.end(), [](bool lent) { return lent; });
    });
    for (const auto &converter : m_converters)
        converter->setRecycleBounds(residentBytes, conversions);
}

void ConverterPool::setSettingsFolder(const QString &folder)
{
    std::unique_lock lock(m_mutex);
    // The same folder leaves the running converters alone.
    if (folder == m_settingsFolder)
        return;
    stopLocked(lock);
    m_settingsFolder = folder;
    // Each assignment destroys an old converter, which stopLocked has already stopped, and numbers
    // the new ones from 1 as the constructor does.
    for (int i = 0; i < kSize; ++i)
        m_converters[i] = std::make_unique<WarmConverter>(m_settingsFolder, i + 1);
}

} // namespace Tolvane5
