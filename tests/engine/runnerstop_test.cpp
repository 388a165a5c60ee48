#include "runnertest.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

class RunnerStopTest : public RunnerTest {
protected:
    // Starts the script, stops it once it has pressed A (65), and waits for
    // the runner to end.
    Execution stopAfterA(const QByteArray& script, int exeTimes = 1)
    {
        PlayScriptThread runner(writeScript(script), "script", exeTimes);
        return finish(runner, [&] {
            ASSERT_TRUE(testsupport::waitUntil([&] { return pressed(65); }));
            runner.stop();
        });
    }

    void expectCleanStop(const Execution& e, const char* what)
    {
        EXPECT_TRUE(e.finished) << what;
        EXPECT_EQ(e.runingOver, 0) << what;
        EXPECT_TRUE(e.errors.isEmpty()) << what << ": " << e.errors.join('|').toStdString();
        EXPECT_EQ(logLines("error msg:"), 0) << what;
        EXPECT_EQ(logLines("return result: false"), 1) << what;
        EXPECT_EQ(logLines("lua_isStopScript end"), 1) << what;
        EXPECT_FALSE(pressed(66)) << what << ": nothing runs after the stop";
        EXPECT_EQ(timesPressed(65), 1) << what << ": no further run";
    }
};

TEST_F(RunnerStopTest, EndsBusyLoopsAtTheNextInstruction)
{
    const struct {
        const char* what;
        QByteArray script;
    } cases[] = {
        {"plain loop", "keyDown(65) keyUp(65) while true do end"},
        {"numeric for loop", "keyDown(65) keyUp(65) for i = 1, math.maxinteger do end keyDown(66)"},
        {"loop under pcall", "keyDown(65) keyUp(65) while true do pcall(function() while true do end end) end"},
        {"pcall that catches the stop",
         "keyDown(65) keyUp(65) local ok = pcall(function() while true do end end) keyDown(66)"},
        {"loop under xpcall",
         "keyDown(65) keyUp(65) xpcall(function() while true do end end, function(e) return e end) keyDown(66)"},
        {"loop under xpcall with a traceback",
         "keyDown(65) keyUp(65) xpcall(function() while true do end end, debug.traceback) keyDown(66)"},
        {"loop in a wrapped coroutine",
         "coroutine.wrap(function() keyDown(65) keyUp(65) while true do end end)() keyDown(66)"},
        {"loop in a resumed coroutine",
         "local co = coroutine.create(function() keyDown(65) keyUp(65) while true do end end) "
         "coroutine.resume(co) keyDown(66)"},
        {"loop in a nested coroutine",
         "coroutine.wrap(function() coroutine.wrap(function() keyDown(65) keyUp(65) while true do end end)() "
         "keyDown(66) end)() keyDown(66)"},
        {"generator loop", "local gen = coroutine.wrap(function() while true do coroutine.yield() end end) "
                           "keyDown(65) keyUp(65) while true do gen() end"},
        {"recursion", "keyDown(65) keyUp(65) local function f(n) if n == 0 then return f(1e6) end "
                      "return f(n - 1) end f(1e6)"},
    };
    for (const auto& c : cases) {
        sim().log().clear();
        m_log.clear();
        expectCleanStop(stopAfterA(c.script, 2), c.what);
    }
}

TEST_F(RunnerStopTest, AnOperationInProgressFinishesFirst)
{
    sim().simClock().setPaced(true);
    PlayScriptThread runner(writeScript("keyDown(65) keyUp(65) mSleep(1000) keyDown(66)"), "script", 2);
    QElapsedTimer sinceStart;
    sinceStart.start();
    const Execution e = finish(runner, [&] {
        // The sleep is logged as it begins.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !sim().log().entries(platform::SimEvent::Kind::Sleep).empty(); }));
        runner.stop();
    });
    expectCleanStop(e, "stop during mSleep");
    EXPECT_GE(sinceStart.elapsed(), 1000) << "the sleep ran to its end";
    EXPECT_EQ(logLines("sleep : 1000"), 1);
}

TEST_F(RunnerStopTest, AStopDuringThePauseEndsIt)
{
    sim().simClock().setPaced(true);
    PlayScriptThread runner(writeScript("keyDown(65) keyUp(65)"), "script", 3, 100);
    const Execution e = finish(runner, [&] {
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !sim().log().entries(platform::SimEvent::Kind::Sleep).empty(); }));
        runner.stop();
    });
    expectCleanStop(e, "stop during the pause");
}

TEST_F(RunnerStopTest, AStopBeforeTheStartRunsNothing)
{
    PlayScriptThread runner(writeScript("keyDown(65) keyUp(65)"), "script", 3);
    runner.stop();
    const Execution e = finish(runner);
    EXPECT_TRUE(e.finished);
    EXPECT_EQ(e.runingOver, 0);
    EXPECT_TRUE(keysPressed().empty());
}

TEST_F(RunnerStopTest, AStopAfterTheEndChangesNothing)
{
    PlayScriptThread runner(writeScript("keyDown(65) keyUp(65)"), "script");
    const Execution e = finish(runner);
    runner.stop();
    EXPECT_EQ(e.runingOver, 1);
    EXPECT_TRUE(runner.isStopped());
}

TEST_F(RunnerStopTest, AStoppedRunReleasesWhatItHolds)
{
    const Execution e = stopAfterA("keyDown(67) mouseRightPress(3, 4) keyDown(65) while true do end");
    ASSERT_TRUE(e.finished);
    std::vector<platform::SimEvent> releases;
    for (const platform::SimEvent& ev : sim().log().entries()) {
        if ((ev.kind == platform::SimEvent::Kind::Key && (ev.flags & platform::KEYEVENTF_KEYUP))
            || (ev.kind == platform::SimEvent::Kind::Mouse && (ev.flags & platform::MOUSEEVENTF_RIGHTUP)))
            releases.push_back(ev);
    }
    ASSERT_EQ(releases.size(), 3u);
    EXPECT_EQ(releases[0].vk, 65) << "the last pressed first";
    EXPECT_EQ(releases[1].kind, platform::SimEvent::Kind::Mouse);
    EXPECT_EQ(releases[2].vk, 67);
}

TEST_F(RunnerStopTest, ManyRunnersStopIndependently)
{
    PlayScriptThread first(writeScript("keyDown(65) keyUp(65) while true do end", "first.lua"), "first");
    PlayScriptThread second(writeScript("keyDown(66) keyUp(66) while true do end", "second.lua"), "second");
    QSignalSpy secondOver(&second, &PlayScriptThread::runingOver);
    first.start();
    second.start();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pressed(65) && pressed(66); }));
    first.stop();
    ASSERT_TRUE(first.wait(testsupport::kWaitMs));
    EXPECT_TRUE(second.isRunning()) << "the other runner goes on";
    second.stop();
    ASSERT_TRUE(second.wait(testsupport::kWaitMs));
    EXPECT_EQ(secondOver.count(), 0);
}

} // namespace
