#include "clickrate.h"

#include <algorithm>
#include <cmath>

namespace {

// The validator allows 1000 seconds; anything beyond what an int of
// milliseconds holds is cut there rather than overflowing.
constexpr double kMaxIntervalMs = 2147483647.0;
// Seconds times 1000 is not exact in binary (1.001 s gives 1000.9999...), so
// truncating the bare product would lose a millisecond the user typed. The
// nudge is far below the edit's three decimals and far above the error.
constexpr double kDecimalNudgeMs = 1e-6;

} // namespace

int customIntervalMs(const QString& secondsText)
{
    bool ok = false;
    const double ms = std::trunc(secondsText.toDouble(&ok) * 1000.0 + kDecimalNudgeMs);
    if (!ok || !std::isfinite(ms) || ms < 0)
        return 0;
    return int(std::min(ms, kMaxIntervalMs));
}

ClickRate conClickRate(int intervalIndex, const QString& customSecondsText)
{
    switch (intervalIndex) {
    case INTERVAL_TEN_PER_SECOND:
        return ClickRate{10, 0};
    case INTERVAL_HUNDRED_PER_SECOND:
        return ClickRate{100, 0};
    case INTERVAL_CUSTOM:
        return ClickRate{-1, customIntervalMs(customSecondsText)};
    default:
        return ClickRate{-1, 0};
    }
}

ClickRate keyClickRate(int intervalIndex, const QString& customSecondsText)
{
    switch (intervalIndex) {
    case INTERVAL_TEN_PER_SECOND:
        return ClickRate{10, 100};
    case INTERVAL_HUNDRED_PER_SECOND:
        return ClickRate{100, 100};
    default:
        return ClickRate{-1, customIntervalMs(customSecondsText)};
    }
}

int periodMs(int clicksPerSecond, int intervalMs)
{
    if (clicksPerSecond > 0)
        return 1000 / clicksPerSecond;
    return std::max(intervalMs, 0);
}
