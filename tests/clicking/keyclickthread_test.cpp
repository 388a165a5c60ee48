#include "clickingtest.h"
#include "clicking/keyclickthread.h"
#include "platform/winconst.h"

#include <gtest/gtest.h>

using namespace platform;
using Kind = SimEvent::Kind;

namespace {

constexpr int kNone = -1;
constexpr int kA = 0x41;
constexpr int kF5 = 0x74;
constexpr int kLShift = 160;
constexpr int kRShift = 161;
constexpr int kLCtrl = 162;
constexpr int kRCtrl = 163;
constexpr int kLAlt = 164;
constexpr int kRAlt = 165;
constexpr int kLWin = 91;
constexpr int kRWin = 92;

using KeyClickThreadTest = ClickingTest;

struct Stroke {
    int vk;
    bool down;
};

std::vector<Stroke> strokes(const std::vector<SimEvent>& events)
{
    std::vector<Stroke> result;
    for (const SimEvent& e : events)
        result.push_back({e.vk, !(e.flags & KEYEVENTF_KEYUP)});
    return result;
}

bool operator==(const Stroke& a, const Stroke& b)
{
    return a.vk == b.vk && a.down == b.down;
}

void PrintTo(const Stroke& s, std::ostream* os)
{
    *os << s.vk << (s.down ? " down" : " up");
}

TEST_F(KeyClickThreadTest, PressesTheModifiersThenTheKeyAndReleasesThemTheOtherWayRound)
{
    struct Case {
        const char* name;
        int key, shift, alt, ctrl, win;
        std::vector<int> pressed;
    };
    const Case cases[] = {
        {"a key alone", kF5, kNone, kNone, kNone, kNone, {kF5}},
        {"left Ctrl and right Shift with A", kA, kRShift, kNone, kLCtrl, kNone, {kRShift, kLCtrl, kA}},
        {"every modifier", kF5, kLShift, kRAlt, kRCtrl, kLWin, {kLShift, kRCtrl, kRAlt, kLWin, kF5}},
        {"right Win and left Alt", kA, kNone, kLAlt, kNone, kRWin, {kLAlt, kRWin, kA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop().log().clear();
        KeyClickThread worker(10, 100, c.key, c.shift, c.alt, c.ctrl, c.win);
        ASSERT_TRUE(runSleeps(worker, 2));

        std::vector<Stroke> cycle;
        for (int vk : c.pressed)
            cycle.push_back({vk, true});
        for (auto it = c.pressed.rbegin(); it != c.pressed.rend(); ++it)
            cycle.push_back({*it, false});
        std::vector<Stroke> expected = cycle;
        expected.insert(expected.end(), cycle.begin(), cycle.end());
        const std::vector<SimEvent> keys = entries(Kind::Key);
        EXPECT_EQ(strokes(keys), expected);
        for (const SimEvent& e : keys) {
            EXPECT_TRUE(e.flags & KEYEVENTF_EXTENDEDKEY);
            EXPECT_EQ(e.scan, desktop().input().scanCode(e.vk)) << e.vk;
        }
        for (int vk = 0; vk < 256; ++vk)
            EXPECT_FALSE(desktop().simInput().isKeyDown(vk)) << "left down: " << vk;
    }
}

TEST_F(KeyClickThreadTest, HoldsTheKeyForOnePeriodAndPressesItAgainAtOnce)
{
    struct Case {
        const char* name;
        int clicksPerSecond;
        int interval;
        qint64 holdMs;
    };
    const Case cases[] = {
        {"10 per second", 10, 100, 100},
        {"100 per second", 100, 100, 10},
        {"custom 0.5 s", -1, 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop().log().clear();
        KeyClickThread worker(c.clicksPerSecond, c.interval, kF5, kNone, kNone, kNone, kNone);
        ASSERT_TRUE(runSleeps(worker, 3));

        const std::vector<SimEvent> keys = entries(Kind::Key);
        ASSERT_EQ(keys.size(), 6u);
        const qint64 start = keys[0].timeMs;
        for (int cycle = 0; cycle < 3; ++cycle) {
            EXPECT_EQ(keys[2 * cycle].timeMs - start, cycle * c.holdMs) << "press " << cycle;
            EXPECT_EQ(keys[2 * cycle + 1].timeMs - start, (cycle + 1) * c.holdMs) << "release " << cycle;
        }
        for (const SimEvent& e : entries(Kind::Sleep))
            EXPECT_EQ(e.sleepMs, c.holdMs);
    }
}

TEST_F(KeyClickThreadTest, AStopGivenBeforeTheLoopBeginsIsKept)
{
    KeyClickThread worker(10, 100, kA, kLShift, kNone, kNone, kNone);
    worker.setRunning(false);
    ASSERT_TRUE(runSleeps(worker, 1000));
    EXPECT_EQ(desktop().log().size(), 0);

    KeyClickThread early(-1, 0, kA, kLShift, kNone, kNone, kNone);
    EXPECT_TRUE(startAndStop(early));
    EXPECT_FALSE(desktop().simInput().isKeyDown(kA));
    EXPECT_FALSE(desktop().simInput().isKeyDown(kLShift));
}

// Paced, the simulated clock waits for real: a stop during a ten-minute hold
// must end it at once, with the keys let go, rather than after the hold.
TEST_F(KeyClickThreadTest, AStopCutsALongHoldShortAndLetsGoOfTheKeys)
{
    desktop().simClock().setPaced(true);
    KeyClickThread worker(-1, 600000, kA, kLShift, kNone, kNone, kNone);
    worker.start();
    ASSERT_TRUE(testsupport::waitUntil([this] { return desktop().simInput().isKeyDown(kA); }));
    worker.setRunning(false);
    const bool ended = worker.wait(testsupport::kWaitMs);
    EXPECT_TRUE(ended) << "the worker slept its hold out";
    if (!ended)
        worker.wait();
    EXPECT_FALSE(desktop().simInput().isKeyDown(kA));
    EXPECT_FALSE(desktop().simInput().isKeyDown(kLShift));
    EXPECT_EQ(strokes(entries(Kind::Key)), (std::vector<Stroke>{{kLShift, true}, {kA, true}, {kA, false},
                                                                {kLShift, false}}));
}

} // namespace
