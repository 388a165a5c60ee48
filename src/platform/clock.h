#pragma once

#include <QtGlobal>

namespace platform {

class StopSignal;

// Time as the workers see it: their pauses and time stamps go through here,
// so that a simulated desktop can make them instant and exact.
class Clock {
public:
    virtual ~Clock() = default;

    // Blocks the calling thread; a negative duration sleeps 0.
    virtual void sleepMs(qint64 ms) = 0;
    // The same pause, cut short when the stop is given; none at all when it
    // was given before.
    virtual void sleepMs(qint64 ms, StopSignal& stop) = 0;
    // Milliseconds since the Unix epoch.
    virtual qint64 epochMs() = 0;
};

} // namespace platform
