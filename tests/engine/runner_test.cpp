#include "context/scriptpaths.h"
#include "runnertest.h"
#include "targeting/runcontext.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <map>

namespace {

// What luac5.4 writes for source: the interpreter's own dump of the chunk.
QByteArray precompiled(const char* source)
{
    lua_State* state = luaL_newstate();
    QByteArray chunk;
    if (luaL_loadstring(state, source) == LUA_OK) {
        lua_dump(state,
                 [](lua_State*, const void* bytes, size_t size, void* out) {
                     static_cast<QByteArray*>(out)->append(static_cast<const char*>(bytes), int(size));
                     return 0;
                 },
                 &chunk, 0);
    }
    lua_close(state);
    return chunk;
}

TEST_F(RunnerTest, PrecompiledChunksAreRefusedUnlessAllowed)
{
    const QByteArray chunk = precompiled("keyDown(65) keyUp(65)");
    ASSERT_TRUE(chunk.startsWith("\x1bLua"));
    const struct {
        const char* what;
        QByteArray file;
        bool allowBinary;
        bool runs;
    } cases[] = {
        {"a chunk", chunk, false, false},
        {"a chunk after a #! line", "#!/usr/bin/tarnwick-run\n" + chunk, false, false},
        {"a chunk behind a byte-order mark and a # line", "\xEF\xBB\xBF# compiled\n" + chunk, false, false},
        {"a chunk when allowed", chunk, true, true},
        {"a chunk after a #! line when allowed", "#!/usr/bin/tarnwick-run\n" + chunk, true, true},
        {"text when binary is allowed", "keyDown(65) keyUp(65)", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim().log().clear();
        const QString path = writeScript(c.file);
        PlayScriptThread runner(path, "script", 2);
        runner.setAllowBinary(c.allowBinary);
        const Execution e = finish(runner);
        ASSERT_TRUE(e.finished);
        EXPECT_EQ(e.runingOver, 1);
        if (c.runs) {
            EXPECT_TRUE(e.errors.isEmpty()) << e.errors.value(0).toStdString();
            EXPECT_EQ(keysPressed(), (std::vector<int>{65, 65}));
        } else {
            EXPECT_TRUE(keysPressed().empty()) << "nothing of the chunk ran";
            ASSERT_EQ(e.errors.size(), 2) << "every run refuses it";
            EXPECT_EQ(e.errors[0], path + " is a precompiled Lua chunk, not script text; only script text is run");
        }
    }
}

TEST_F(RunnerTest, ALeadingHashLineIsSkippedAndLinesKeepTheirNumbers)
{
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"#! line", "#!/usr/bin/tarnwick-run\nkeyDown(65)\nerror('on line three')\n"},
        {"byte-order mark and # line", "\xEF\xBB\xBF# a script\nkeyDown(65)\nerror('on line three')\n"},
        {"byte-order mark alone", "\xEF\xBB\xBF\nkeyDown(65)\nerror('on line three')\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim().log().clear();
        const Execution e = runScript(c.file);
        ASSERT_TRUE(e.finished);
        ASSERT_EQ(e.errors.size(), 1);
        EXPECT_TRUE(e.errors[0].endsWith("script.lua:3: on line three")) << e.errors[0].toStdString();
        EXPECT_EQ(timesPressed(65), 1);
    }
}

TEST_F(RunnerTest, RunsTheScriptTimesWithPausesBetweenRuns)
{
    const qint64 start = sim().simClock().nowMs();
    const Execution e = runScript("keyDown(65) keyUp(65)", 3, 2);
    ASSERT_TRUE(e.finished);
    EXPECT_EQ(e.runingOver, 1);
    std::vector<qint64> pressTimes;
    for (const platform::SimEvent& ev : sim().log().entries(platform::SimEvent::Kind::Key)) {
        if (!(ev.flags & platform::KEYEVENTF_KEYUP))
            pressTimes.push_back(ev.timeMs - start);
    }
    EXPECT_EQ(pressTimes, (std::vector<qint64>{0, 2000, 4000})) << "pauses after the first and second run only";
    EXPECT_EQ(sim().simClock().nowMs() - start, 4000);
    EXPECT_EQ(logLines("return result: false"), 3);
    EXPECT_EQ(logLines("script execute start"), 1);
    EXPECT_EQ(logLines("script execute end"), 1);
}

TEST_F(RunnerTest, GlobalsLastForOneExecution)
{
    const QByteArray script = "n = (n or 0) + 1 keyDown(64 + n) keyUp(64 + n)";
    ASSERT_TRUE(runScript(script, 3).finished);
    EXPECT_EQ(keysPressed(), (std::vector<int>{65, 66, 67}));
    sim().log().clear();
    ASSERT_TRUE(runScript(script, 1).finished);
    EXPECT_EQ(keysPressed(), (std::vector<int>{65})) << "a new execution starts without the old globals";
}

TEST_F(RunnerTest, EveryRunReadsTheFileAfresh)
{
    // The first run rewrites the script; the second runs the new text.
    const QString path = m_root.filePath("script.lua");
    writeScript(QStringLiteral("local f = io.open(%1, 'w') f:write('keyDown(66) keyUp(66)') f:close() "
                               "keyDown(65) keyUp(65)")
                    .arg("'" + path + "'")
                    .toUtf8());
    PlayScriptThread runner(path, "script", 2);
    ASSERT_TRUE(finish(runner).finished);
    EXPECT_EQ(keysPressed(), (std::vector<int>{65, 66}));
}

TEST_F(RunnerTest, FailedRunsAreLoggedAndTheNextRunFollows)
{
    const struct {
        const char* what;
        QByteArray script;
        int exeTimes;
        QList<int> failedRuns;
        QString message;
    } cases[] = {
        {"syntax error", "this is not lua", 2, {1, 2}, "syntax error"},
        {"runtime error in the first run", "n = (n or 0) + 1 if n == 1 then error('first run') end", 2, {1},
         "first run"},
        {"error object that is not text", "error({})", 1, {1}, "(error object is a table value)"},
    };
    for (const auto& c : cases) {
        m_log.clear();
        const Execution e = runScript(c.script, c.exeTimes);
        ASSERT_TRUE(e.finished) << c.what;
        EXPECT_EQ(e.runingOver, 1) << c.what << ": errors end the execution as usual";
        EXPECT_EQ(e.failedRunNumbers, c.failedRuns) << c.what;
        EXPECT_EQ(logLines("error msg:"), c.failedRuns.size()) << c.what;
        EXPECT_EQ(logLines("return result: true"), c.failedRuns.size()) << c.what;
        EXPECT_EQ(logLines("return result: false"), c.exeTimes - c.failedRuns.size()) << c.what;
        for (const QString& message : e.errors)
            EXPECT_TRUE(message.contains(c.message)) << c.what << ": " << message.toStdString();
    }
}

TEST_F(RunnerTest, AMissingFileFailsEveryRun)
{
    PlayScriptThread runner(m_root.filePath("absent.lua"), "absent", 2);
    const Execution e = finish(runner);
    ASSERT_TRUE(e.finished);
    EXPECT_EQ(e.runingOver, 1);
    ASSERT_EQ(e.errors.size(), 2);
    EXPECT_TRUE(e.errors[0].contains("cannot open")) << e.errors[0].toStdString();
    EXPECT_EQ(runner.failedRuns(), 2);
}

TEST_F(RunnerTest, NoRunsStillEndWithRuningOver)
{
    for (int times : {0, -3}) {
        m_log.clear();
        const Execution e = runScript("keyDown(65) keyUp(65)", times);
        ASSERT_TRUE(e.finished);
        EXPECT_EQ(e.runingOver, 1) << times;
        EXPECT_EQ(logLines("return result:"), 0) << times;
        EXPECT_TRUE(keysPressed().empty()) << times;
    }
}

TEST_F(RunnerTest, WhateverEndsARunReleasesWhatItHolds)
{
    const Execution e = runScript("keyDown(67) mouseLeftPress(5, 5) error('gone')", 2);
    ASSERT_TRUE(e.finished);
    int keyUps = 0;
    int buttonUps = 0;
    for (const platform::SimEvent& ev : sim().log().entries()) {
        keyUps += ev.kind == platform::SimEvent::Kind::Key && ev.vk == 67 && (ev.flags & platform::KEYEVENTF_KEYUP);
        buttonUps += ev.kind == platform::SimEvent::Kind::Mouse && (ev.flags & platform::MOUSEEVENTF_LEFTUP);
    }
    EXPECT_EQ(keyUps, 2) << "released after each failed run";
    EXPECT_EQ(buttonUps, 2);
}

TEST_F(RunnerTest, PicturesComeFromTheScriptsImageFolderUnlessSetOtherwise)
{
    PlayScriptThread runner("default", "my script");
    EXPECT_EQ(runner.imageDir(), macroImageDir("my script"));
    EXPECT_EQ(runner.scriptName(), "my script");
    runner.setImageDir("/elsewhere");
    EXPECT_EQ(runner.imageDir(), "/elsewhere");
}

// Two runs at once, one relative to a window and one on the whole screen:
// the second's start must not change where the first clicks.
TEST_F(RunnerTest, TwoRunsAtOnceEachClickWhereItsOwnModeSays)
{
    const platform::WindowHandle window = sim().simWindows().addWindow({100, 50, 900, 650}, "Game", "GameClass");
    // The window run clicks, waits until the screen run has moved the
    // pointer to (1000, 1000) and clicked, then clicks again.
    PlayScriptThread windowRun(writeScript("mouseLeftClick(10, 20)\n"
                                           "repeat local x, y = getMousePos() until (x == 900 and y == 950)"
                                           " or (x == 1000 and y == 1000)\n"
                                           "mouseLeftClick(10, 20)\n",
                                           "window.lua"),
                               "window");
    windowRun.setRunContext(RunContext::forWindow(window, "GameClass", "Game"));
    PlayScriptThread screenRun(writeScript("mouseLeftClick(10, 20)\nmouseMove(1000, 1000)\n", "screen.lua"), "screen");

    const auto clicksAt = [this] {
        std::map<std::pair<int, int>, int> clicks;
        for (const platform::SimEvent& e : sim().log().entries(platform::SimEvent::Kind::Mouse)) {
            if (e.flags & platform::MOUSEEVENTF_LEFTDOWN)
                ++clicks[{qRound(e.dx * 1920.0 / 65536), qRound(e.dy * 1080.0 / 65536)}];
        }
        return clicks;
    };
    windowRun.start();
    ASSERT_TRUE(testsupport::waitUntil([&] { return clicksAt().size() == 1; })) << "the window run's first click";
    const Execution screen = finish(screenRun);
    ASSERT_TRUE(screen.finished);
    ASSERT_TRUE(windowRun.wait(testsupport::kWaitMs));
    EXPECT_EQ(windowRun.failedRuns(), 0);
    EXPECT_TRUE(screen.errors.isEmpty()) << screen.errors.value(0).toStdString();
    const std::map<std::pair<int, int>, int> expected{{{110, 70}, 2}, {{10, 20}, 1}};
    EXPECT_EQ(clicksAt(), expected);
}

} // namespace
