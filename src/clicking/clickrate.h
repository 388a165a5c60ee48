#pragma once

#include <QString>

// The rates of the clicking pages. A rate is either a number of clicks per
// second (10 or 100) or, when clicksPerSecond is -1, an interval in
// milliseconds; the worker waits the period after each click (the mouse
// clicker) or holds the key for it (the key presser).
struct ClickRate {
    int clicksPerSecond = -1;
    int intervalMs = 0;

    bool operator==(const ClickRate& o) const
    {
        return clicksPerSecond == o.clicksPerSecond && intervalMs == o.intervalMs;
    }
};

// Items of the interval combo boxes; the key presser offers the first three.
constexpr int INTERVAL_TEN_PER_SECOND = 0;
constexpr int INTERVAL_HUNDRED_PER_SECOND = 1;
constexpr int INTERVAL_CUSTOM = 2;
constexpr int INTERVAL_LIGHTNING = 3;

// The custom interval edit holds seconds. What the user may leave there
// while typing (not a number, below one millisecond, negative) waits 0 ms;
// the validator's top keeps the rest within an int.
int customIntervalMs(const QString& secondsText);

// The rate of the mouse clicker's interval item: lightning is an interval of
// 0 ms, the custom item the edit's seconds.
ClickRate conClickRate(int intervalIndex, const QString& customSecondsText);

// The rate of the key presser's interval item; the interval is 100 ms where
// clicks per second decide.
ClickRate keyClickRate(int intervalIndex, const QString& customSecondsText);

// The milliseconds of one period: 1000 / clicks per second (truncating) when
// that is positive, else the interval, never negative.
int periodMs(int clicksPerSecond, int intervalMs);
