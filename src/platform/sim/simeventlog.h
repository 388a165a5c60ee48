#pragma once

#include "platform/sim/simevent.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform {

// The simulated desktop's record of everything injected into it, in the order
// it arrived. Written from any thread; tests read it and wait on it.
class SimEventLog {
public:
    static constexpr int kDefaultWaitMs = 20000;

    void append(const SimEvent& event);
    void clear();

    int size() const;
    std::vector<SimEvent> entries() const;
    std::vector<SimEvent> entries(SimEvent::Kind kind) const;

    // Blocks until the log holds at least count entries or the limit passes;
    // returns whether it does. The limit is generous so that a loaded machine
    // does not fail a test that only needs time.
    bool waitForSize(int count, int timeoutMs = kDefaultWaitMs) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_grown;
    std::vector<SimEvent> m_entries;
};

} // namespace platform
