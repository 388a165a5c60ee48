#include "platform/stopsignal.h"

#include <chrono>

namespace platform {

void StopSignal::setStopped(bool stopped)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = stopped;
    }
    m_changed.notify_all();
}

bool StopSignal::isStopped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopped;
}

bool StopSignal::waitMs(qint64 ms)
{
    // No pause at all (lightning clicking) only looks: a wait on an expired
    // deadline still costs a trip through the scheduler, which cut the
    // clicker's rate to an eighth.
    if (ms <= 0)
        return isStopped();
    // A deadline on the steady clock: spurious wake-ups and changes of the
    // wall clock neither shorten nor stretch the pause.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_until(lock, deadline, [this] { return m_stopped; });
}

} // namespace platform
