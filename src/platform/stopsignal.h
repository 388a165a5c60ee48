#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>

namespace platform {

// A worker's stop, given from any thread. A pause taken through it ends as
// soon as the stop is given, so a worker with a long period still stops at
// once and lets go of what it holds instead of sleeping its period out.
class StopSignal {
public:
    void setStopped(bool stopped);
    bool isStopped() const;
    // Blocks up to ms milliseconds of real time, less when the stop is given
    // meanwhile; true when it was given.
    bool waitMs(qint64 ms);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopped = false;
};

} // namespace platform
