#pragma once

#include "input/heldinput.h"

// Held by a worker for the length of its run: however the run ends, the keys
// and buttons it pressed and did not release are released on its thread.
class HeldInputGuard {
public:
    HeldInputGuard() = default;
    ~HeldInputGuard() { HeldInput::releaseCurrentThread(); }
    HeldInputGuard(const HeldInputGuard&) = delete;
    HeldInputGuard& operator=(const HeldInputGuard&) = delete;
};
