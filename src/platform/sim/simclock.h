#pragma once

#include "platform/clock.h"
#include "platform/sim/simevent.h"

#include <mutex>

namespace platform {

class SimEventLog;

// The simulated desktop's time line. Simulated time passes only through
// sleeps: a sleep advances it instantly and exactly (all threads share one
// time line), so pauses can be asserted to the millisecond without waiting.
// Every log entry is stamped here, under one lock, so the log's times never
// run backwards. Paced, a sleep also blocks for real, for tests that need a
// worker to run at a human pace.
class SimClock : public Clock {
public:
    // 2024-01-01 00:00:00 UTC, so that calendar-derived values are the same
    // in every run.
    static constexpr qint64 kDefaultEpochMs = 1704067200000;

    explicit SimClock(SimEventLog& log);

    void sleepMs(qint64 ms) override;
    // Simulated time passes by the whole pause unless the stop was given
    // before it; paced, the real wait ends early at the stop.
    void sleepMs(qint64 ms, StopSignal& stop) override;
    qint64 epochMs() override;

    // Simulated milliseconds since the desktop was made.
    qint64 nowMs() const;
    // Makes epochMs() read this value now; simulated time keeps advancing
    // from it.
    void setEpochMs(qint64 epochMs);
    void setPaced(bool paced);

    // Stamps the entry with the current time and thread and appends it.
    void record(SimEvent event);

private:
    // Logs the sleep and moves simulated time on; true when paced.
    bool advance(qint64 ms);

    SimEventLog& m_log;
    mutable std::mutex m_mutex;
    qint64 m_nowMs = 0;
    qint64 m_epochAtZeroMs = kDefaultEpochMs;
    bool m_paced = false;
};

} // namespace platform
