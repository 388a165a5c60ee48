#include "clickingtest.h"
#include "clicking/clickcodes.h"
#include "clicking/conclickthread.h"
#include "platform/winconst.h"
#include "targeting/runcontext.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;
using Kind = SimEvent::Kind;

namespace {

constexpr quint32 kLeft = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
constexpr quint32 kRight = MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP | MOUSEEVENTF_ABSOLUTE;
constexpr quint32 kMiddle = MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_MIDDLEUP | MOUSEEVENTF_ABSOLUTE;

// A worker with the defaults of the page, changed where a test says.
struct Settings {
    int clicksPerSecond = 10;
    int interval = 0;
    int button = CLICK_BUTTON_LEFT;
    int x = -1;
    int y = -1;
    int clickKind = CLICK_KIND_SINGLE;
    int sequential = 0;
    QVector<QPoint> points;
    int posMode = POSITION_CURSOR;
    int winMode = CON_CLICK_MODE_COMMON;
    WindowHandle target = 0;

    std::unique_ptr<ConClickThread> make() const
    {
        return std::make_unique<ConClickThread>(clicksPerSecond, interval, button, x, y, clickKind, sequential,
                                                points, posMode, winMode, target);
    }
};

qint64 packed(int x, int y)
{
    return (qint64(y) << 16) | x;
}

using ConClickThreadTest = ClickingTest;

TEST_F(ConClickThreadTest, WaitsOnePeriodAfterEveryClick)
{
    struct Case {
        const char* name;
        int clicksPerSecond;
        int interval;
        qint64 waitMs;
    };
    const Case cases[] = {
        {"10 per second", 10, 0, 100},  {"100 per second", 100, 0, 10}, {"custom 1.5 s", -1, 1500, 1500},
        {"custom 0.001 s", -1, 1, 1},   {"lightning", -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop().log().clear();
        Settings s;
        s.clicksPerSecond = c.clicksPerSecond;
        s.interval = c.interval;
        auto worker = s.make();
        ASSERT_TRUE(runSleeps(*worker, 4));

        const std::vector<SimEvent> clicks = entries(Kind::Mouse);
        const std::vector<SimEvent> sleeps = entries(Kind::Sleep);
        ASSERT_EQ(clicks.size(), 4u);
        ASSERT_EQ(sleeps.size(), 4u);
        for (size_t i = 0; i < sleeps.size(); ++i) {
            EXPECT_EQ(sleeps[i].sleepMs, c.waitMs);
            EXPECT_EQ(clicks[i].timeMs - clicks[0].timeMs, qint64(i) * c.waitMs) << "click " << i;
        }
    }
}

TEST_F(ConClickThreadTest, ClicksEachButtonAtTheFixedPointAfterMovingThere)
{
    struct Case {
        const char* name;
        int button;
        int clickKind;
        std::vector<SimEvent> cycle;
    };
    const SimEvent moveThere = SimEvent::cursorPos(480, 810);
    const Case cases[] = {
        {"left single", CLICK_BUTTON_LEFT, CLICK_KIND_SINGLE, {moveThere, SimEvent::mouse(kLeft, 16384, 49152)}},
        {"right single", CLICK_BUTTON_RIGHT, CLICK_KIND_SINGLE, {moveThere, SimEvent::mouse(kRight, 16384, 49152)}},
        {"middle single", CLICK_BUTTON_MIDDLE, CLICK_KIND_SINGLE,
         {moveThere, SimEvent::mouse(kMiddle, 16384, 49152)}},
        {"left double", CLICK_BUTTON_LEFT, CLICK_KIND_DOUBLE,
         {moveThere, SimEvent::mouse(kLeft, 16384, 49152), SimEvent::mouse(kLeft, 16384, 49152)}},
        {"middle double", CLICK_BUTTON_MIDDLE, CLICK_KIND_DOUBLE,
         {moveThere, SimEvent::mouse(kMiddle, 16384, 49152), SimEvent::mouse(kMiddle, 16384, 49152)}},
        {"a button that is none", 3, CLICK_KIND_SINGLE, {}},
        {"a click kind that is none", CLICK_BUTTON_LEFT, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placePointer(5, 5);
        Settings s;
        s.clicksPerSecond = -1;
        s.interval = 300;
        s.button = c.button;
        s.clickKind = c.clickKind;
        s.x = 480;
        s.y = 810;
        s.posMode = POSITION_FIXED;
        auto worker = s.make();
        const int sleepsPerCycle = c.clickKind == CLICK_KIND_DOUBLE ? 2 : 1;
        ASSERT_TRUE(runSleeps(*worker, 2 * sleepsPerCycle));

        std::vector<SimEvent> expected = c.cycle;
        expected.insert(expected.end(), c.cycle.begin(), c.cycle.end());
        EXPECT_EQ(actions(), expected);
        if (c.clickKind == CLICK_KIND_DOUBLE) {
            const std::vector<SimEvent> clicks = entries(Kind::Mouse);
            EXPECT_EQ(clicks[1].timeMs - clicks[0].timeMs, 80) << "the two clicks of a double click";
            EXPECT_EQ(clicks[2].timeMs - clicks[1].timeMs, 300) << "the period after the double click";
        }
        if (!c.cycle.empty()) {
            EXPECT_EQ(desktop().simInput().cursorPos(), QPoint(480, 810));
        }
    }
}

TEST_F(ConClickThreadTest, TheFixedPointIsOnTheScreenWhateverWindowModeTheLastScriptLeft)
{
    const WindowHandle scriptWindow = desktop().simWindows().addWindow({100, 50, 900, 650}, "script", "Script");
    // A window-mode run on the thread that starts the clicker.
    const RunContextScope script(RunContext::forWindow(scriptWindow));
    Settings s;
    s.x = 480;
    s.y = 810;
    s.posMode = POSITION_FIXED;
    auto worker = s.make();
    ASSERT_TRUE(runSleeps(*worker, 1));
    EXPECT_EQ(actions(), (std::vector<SimEvent>{SimEvent::cursorPos(480, 810), SimEvent::mouse(kLeft, 16384, 49152)}));
}

// A click at the pointer names no point (no MOVE, no ABSOLUTE): the button
// acts where the pointer is, without a question to the desktop first.
TEST_F(ConClickThreadTest, ClicksAtThePointerWithoutMovingIt)
{
    struct Case {
        const char* name;
        int button;
        int clickKind;
        std::vector<SimEvent> cycle;
    };
    const SimEvent left = SimEvent::mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0);
    const SimEvent right = SimEvent::mouse(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP, 0, 0);
    const SimEvent middle = SimEvent::mouse(MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_MIDDLEUP, 0, 0);
    const Case cases[] = {
        {"left", CLICK_BUTTON_LEFT, CLICK_KIND_SINGLE, {left}},
        {"right", CLICK_BUTTON_RIGHT, CLICK_KIND_SINGLE, {right}},
        {"middle", CLICK_BUTTON_MIDDLE, CLICK_KIND_SINGLE, {middle}},
        {"left double", CLICK_BUTTON_LEFT, CLICK_KIND_DOUBLE, {left, left}},
        {"right double", CLICK_BUTTON_RIGHT, CLICK_KIND_DOUBLE, {right, right}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placePointer(1440, 270);
        Settings s;
        s.clicksPerSecond = -1;
        s.interval = 200;
        s.button = c.button;
        s.clickKind = c.clickKind;
        auto worker = s.make();
        const int sleepsPerCycle = c.clickKind == CLICK_KIND_DOUBLE ? 2 : 1;
        ASSERT_TRUE(runSleeps(*worker, 3 * sleepsPerCycle));

        std::vector<SimEvent> expected;
        for (int cycle = 0; cycle < 3; ++cycle)
            expected.insert(expected.end(), c.cycle.begin(), c.cycle.end());
        EXPECT_EQ(actions(), expected);
        std::vector<qint64> pauses;
        for (const SimEvent& e : entries(Kind::Sleep))
            pauses.push_back(e.sleepMs);
        const std::vector<qint64> expectedPauses =
            c.clickKind == CLICK_KIND_DOUBLE ? std::vector<qint64>{80, 200, 80, 200, 80, 200}
                                             : std::vector<qint64>{200, 200, 200};
        EXPECT_EQ(pauses, expectedPauses);
        EXPECT_EQ(desktop().simInput().cursorPos(), QPoint(1440, 270));
        EXPECT_FALSE(desktop().simInput().isButtonDown(SimInput::Button::Left));
    }
}

TEST_F(ConClickThreadTest, ClicksTheAreasInOrderAgainAndAgain)
{
    Settings s;
    s.posMode = POSITION_AREAS;
    s.sequential = 1;
    s.points = {QPoint(100, 200), QPoint(300, 400), QPoint(500, 600)};
    auto worker = s.make();
    ASSERT_TRUE(runSleeps(*worker, 7));

    std::vector<QPoint> visited;
    for (const SimEvent& e : entries(Kind::SetCursorPos))
        visited.push_back(QPoint(e.x, e.y));
    EXPECT_EQ(visited, (std::vector<QPoint>{QPoint(100, 200), QPoint(300, 400), QPoint(500, 600), QPoint(100, 200),
                                            QPoint(300, 400), QPoint(500, 600), QPoint(100, 200)}));
    EXPECT_EQ(count(Kind::Mouse), 7);
}

TEST_F(ConClickThreadTest, RandomAreasAreDrawnFromTheListAndFixedWithinOneMillisecond)
{
    const QVector<QPoint> points = {QPoint(100, 200), QPoint(300, 400), QPoint(500, 600)};
    const std::set<std::pair<int, int>> allowed = {{100, 200}, {300, 400}, {500, 600}};
    struct Case {
        const char* name;
        int clicksPerSecond;
        size_t distinct;
    };
    // Simulated time passes only in sleeps: at 10 per second every draw has a
    // millisecond of its own, in lightning mode they all share one.
    const Case cases[] = {{"10 per second", 10, 3}, {"lightning", -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop().log().clear();
        Settings s;
        s.clicksPerSecond = c.clicksPerSecond;
        s.posMode = POSITION_AREAS;
        s.points = points;
        auto worker = s.make();
        ASSERT_TRUE(runSleeps(*worker, 60));

        std::set<std::pair<int, int>> seen;
        for (const SimEvent& e : entries(Kind::SetCursorPos)) {
            EXPECT_EQ(allowed.count({e.x, e.y}), 1u) << e.x << "," << e.y;
            seen.insert({e.x, e.y});
        }
        EXPECT_EQ(seen.size(), c.distinct);
    }
}

TEST_F(ConClickThreadTest, BackgroundClicksAtThePointerAreRelativeToTheWindowAndNeverNegative)
{
    const WindowHandle window = desktop().simWindows().addWindow({100, 50, 700, 450}, "Game", "GameClass");
    struct Case {
        const char* name;
        QPoint pointer;
        QPoint posted;
    };
    const Case cases[] = {
        {"inside", {400, 250}, {300, 200}},       {"left of it", {40, 250}, {0, 200}},
        {"above it", {400, 10}, {300, 0}},        {"left of and above it", {20, 20}, {0, 0}},
        {"beyond its far corner", {800, 500}, {700, 450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placePointer(c.pointer.x(), c.pointer.y());
        Settings s;
        s.winMode = CON_CLICK_MODE_BACKGROUND;
        s.target = window;
        auto worker = s.make();
        ASSERT_TRUE(runSleeps(*worker, 2));

        const qint64 lParam = packed(c.posted.x(), c.posted.y());
        const SimEvent down = SimEvent::post(window, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        const SimEvent up = SimEvent::post(window, WM_LBUTTONUP, MK_LBUTTON, lParam);
        EXPECT_EQ(actions(), (std::vector<SimEvent>{down, up, down, up}));
        EXPECT_EQ(desktop().simInput().cursorPos(), c.pointer) << "the pointer stays";
    }
}

TEST_F(ConClickThreadTest, BackgroundClicksPostEachButtonAsASingleOrADoubleClick)
{
    const WindowHandle window = desktop().simWindows().addWindow({100, 50, 700, 450}, "Game", "GameClass");
    struct Case {
        const char* name;
        int button;
        int clickKind;
        std::vector<quint32> messages;
        quint64 wParam;
    };
    const Case cases[] = {
        {"left single", CLICK_BUTTON_LEFT, CLICK_KIND_SINGLE, {WM_LBUTTONDOWN, WM_LBUTTONUP}, MK_LBUTTON},
        {"right single", CLICK_BUTTON_RIGHT, CLICK_KIND_SINGLE, {WM_RBUTTONDOWN, WM_RBUTTONUP}, MK_RBUTTON},
        {"middle single", CLICK_BUTTON_MIDDLE, CLICK_KIND_SINGLE, {WM_MBUTTONDOWN, WM_MBUTTONUP}, MK_MBUTTON},
        {"left double", CLICK_BUTTON_LEFT, CLICK_KIND_DOUBLE, {WM_LBUTTONDBLCLK}, MK_LBUTTON},
        {"right double", CLICK_BUTTON_RIGHT, CLICK_KIND_DOUBLE, {WM_RBUTTONDBLCLK}, MK_RBUTTON},
        {"middle double", CLICK_BUTTON_MIDDLE, CLICK_KIND_DOUBLE, {WM_MBUTTONDBLCLK}, MK_MBUTTON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placePointer(5, 5);
        Settings s;
        s.clicksPerSecond = -1;
        s.interval = 250;
        s.button = c.button;
        s.clickKind = c.clickKind;
        s.x = 30;
        s.y = 40;
        s.posMode = POSITION_FIXED;
        s.winMode = CON_CLICK_MODE_BACKGROUND;
        s.target = window;
        auto worker = s.make();
        ASSERT_TRUE(runSleeps(*worker, 2));

        std::vector<SimEvent> expected;
        for (int cycle = 0; cycle < 2; ++cycle) {
            for (quint32 message : c.messages)
                expected.push_back(SimEvent::post(window, message, c.wParam, packed(30, 40)));
        }
        EXPECT_EQ(actions(), expected);
        const std::vector<SimEvent> posts = entries(Kind::PostMessage);
        EXPECT_EQ(posts.back().timeMs - posts.front().timeMs, 250) << "a posted double click has no pause of its own";
        EXPECT_EQ(desktop().simInput().cursorPos(), QPoint(5, 5));
    }
}

TEST_F(ConClickThreadTest, BackgroundAreasArePostedAtTheirPoints)
{
    const WindowHandle window = desktop().simWindows().addWindow({100, 50, 700, 450}, "Game", "GameClass");
    placePointer(5, 5);
    Settings s;
    s.posMode = POSITION_AREAS;
    s.sequential = 1;
    s.points = {QPoint(10, 20), QPoint(30, 40)};
    s.winMode = CON_CLICK_MODE_BACKGROUND;
    s.target = window;
    auto worker = s.make();
    ASSERT_TRUE(runSleeps(*worker, 3));

    std::vector<qint64> where;
    for (const SimEvent& e : entries(Kind::PostMessage)) {
        if (e.message == WM_LBUTTONDOWN)
            where.push_back(e.lParam);
    }
    EXPECT_EQ(where, (std::vector<qint64>{packed(10, 20), packed(30, 40), packed(10, 20)}));
    EXPECT_EQ(count(Kind::SetCursorPos), 0);
}

TEST_F(ConClickThreadTest, ABackgroundClickAtThePointerOnAGoneWindowClicksNothing)
{
    const WindowHandle window = desktop().simWindows().addWindow({100, 50, 700, 450}, "Game", "GameClass");
    desktop().simWindows().closeWindow(window);
    placePointer(400, 300);
    Settings s;
    s.winMode = CON_CLICK_MODE_BACKGROUND;
    s.target = window;
    auto worker = s.make();
    ASSERT_TRUE(runSleeps(*worker, 5));

    EXPECT_TRUE(desktop().postAttempts().empty()) << "nothing is even tried";
    EXPECT_TRUE(actions().empty()) << "nor clicked any other way";
    EXPECT_EQ(count(Kind::Sleep), 5) << "the run goes on until it is stopped";
    EXPECT_EQ(m_log.lines().filter("is gone").size(), 1) << m_log.lines().join("\n").toStdString();
}

TEST_F(ConClickThreadTest, AStopGivenBeforeTheLoopBeginsIsKept)
{
    Settings s;
    s.clicksPerSecond = -1;
    auto worker = s.make();
    worker->setRunning(false);
    ASSERT_TRUE(runSleeps(*worker, 1000));
    EXPECT_EQ(desktop().log().size(), 0);

    // Right after the start, the loop may or may not have begun; either way
    // the stop ends it.
    auto early = s.make();
    EXPECT_TRUE(startAndStop(*early));
}

// Paced, the simulated clock waits for real: a stop during a ten-minute
// pause, or during the pause inside a double click, ends the run at once.
TEST_F(ConClickThreadTest, AStopCutsALongPauseShort)
{
    desktop().simClock().setPaced(true);
    for (int clickKind : {CLICK_KIND_SINGLE, CLICK_KIND_DOUBLE}) {
        SCOPED_TRACE(clickKind);
        desktop().log().clear();
        Settings s;
        s.clicksPerSecond = -1;
        s.interval = 600000;
        s.clickKind = clickKind;
        auto worker = s.make();
        worker->start();
        ASSERT_TRUE(testsupport::waitUntil([this] { return count(Kind::Sleep) >= 1; }));
        worker->setRunning(false);
        const bool ended = worker->wait(testsupport::kWaitMs);
        EXPECT_TRUE(ended) << "the worker slept its pause out";
        if (!ended)
            worker->wait();
    }
}

} // namespace
