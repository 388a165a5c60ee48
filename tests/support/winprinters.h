#pragma once

#include "platform/wintypes.h"

#include <ostream>

// Readable GoogleTest failure messages for the platform's value types.
namespace platform {

inline void PrintTo(const WinRect& r, std::ostream* os)
{
    *os << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}

} // namespace platform
