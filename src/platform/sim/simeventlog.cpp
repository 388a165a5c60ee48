#include "platform/sim/simeventlog.h"

#include <chrono>

namespace platform {

void SimEventLog::append(const SimEvent& event)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back(event);
    }
    m_grown.notify_all();
}

void SimEventLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

int SimEventLog::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_entries.size());
}

std::vector<SimEvent> SimEventLog::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

std::vector<SimEvent> SimEventLog::entries(SimEvent::Kind kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SimEvent> selected;
    for (const SimEvent& e : m_entries) {
        if (e.kind == kind)
            selected.push_back(e);
    }
    return selected;
}

bool SimEventLog::waitForSize(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_grown.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [&] { return int(m_entries.size()) >= count; });
}

} // namespace platform
