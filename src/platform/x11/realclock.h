#pragma once

#include "platform/clock.h"

namespace platform::x11 {

// The wall clock and real sleeps of the running system.
class RealClock : public Clock {
public:
    void sleepMs(qint64 ms) override;
    void sleepMs(qint64 ms, StopSignal& stop) override;
    qint64 epochMs() override;
};

} // namespace platform::x11
