#include "engine/scriptapi.h"
#include "runnertest.h"

#include <lua.hpp>

#include <QSet>

#include <gtest/gtest.h>

namespace {

const QStringList kRegistrationTable = {
    "mouseLeftClick", "mouseMove", "mouseMoveRand", "mSleep", "mouseRightClick", "mouseLeftPress",
    "mouseLeftUp", "mouseRightPress", "mouseRightUp", "keyDown", "keyUp", "mouseLeftClickOnOriLoc",
    "mouseRightClickOnOriLoc", "mouseLeftPressOnOriLoc", "mouseLeftUpOnOriLoc", "mouseRightPressOnOriLoc",
    "mouseRightUpOnOriLoc", "mouseMiddleClickOnOriLoc", "sayString", "mouseMiddleClick", "mouseX1Click",
    "mouseX2Click", "waitingImgMatch", "showMsgBox", "mouseWheelScroll", "mouseLeftDoubleClick",
    "mouseRightDoubleClick", "imgMatch", "getMousePos", "waitingImgMatch"};

QSet<QString> globalNames(lua_State* state)
{
    QSet<QString> names;
    lua_pushglobaltable(state);
    lua_pushnil(state);
    while (lua_next(state, -2)) {
        lua_pop(state, 1);
        if (lua_type(state, -1) == LUA_TSTRING)
            names.insert(QString::fromUtf8(lua_tostring(state, -1)));
    }
    lua_pop(state, 1);
    return names;
}

TEST(ScriptApi, RegistersExactlyTheTableAsFunctions)
{
    EXPECT_EQ(scriptApiNames(), kRegistrationTable);
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    const QSet<QString> before = globalNames(state);
    registerScriptApi(state, "/images");
    const QSet<QString> added = globalNames(state) - before;
    EXPECT_EQ(added, QSet<QString>(kRegistrationTable.begin(), kRegistrationTable.end()));
    for (const QString& name : kRegistrationTable) {
        EXPECT_EQ(lua_getglobal(state, name.toUtf8().constData()), LUA_TFUNCTION) << name.toStdString();
        lua_pop(state, 1);
    }
    lua_close(state);
}

using ScriptApiTest = RunnerTest;

TEST_F(ScriptApiTest, ArgumentsAreConvertedOrRefused)
{
    const struct {
        QByteArray script;
        QString error; // empty: the call is accepted
    } cases[] = {
        {"mouseMove(10.0, 20)", ""},
        {"mouseMove(10, '20')", ""},
        {"mouseMove(10.5, 20)", "bad argument #1 to 'mouseMove' (number has no integer representation)"},
        {"mouseMove(10)", "bad argument #2 to 'mouseMove' (number expected, got no value)"},
        {"mouseMove(10.5)", "bad argument #2 to 'mouseMove'"}, // the last argument is read first
        {"mouseMove('left', 20)", "bad argument #1 to 'mouseMove' (number expected, got string)"},
        {"mouseMoveRand(1, 2, 3, {})", "bad argument #4 to 'mouseMoveRand'"},
        {"keyDown()", "bad argument #1 to 'keyDown'"},
        {"mSleep(1.25)", "number has no integer representation"},
        {"mouseLeftClickOnOriLoc(1, 2, 3)", ""}, // extra arguments are ignored
    };
    for (const auto& c : cases) {
        const Execution e = runScript(c.script);
        ASSERT_TRUE(e.finished) << c.script.constData();
        if (c.error.isEmpty()) {
            EXPECT_TRUE(e.errors.isEmpty()) << c.script.constData() << ": " << e.errors.join('|').toStdString();
            continue;
        }
        ASSERT_EQ(e.errors.size(), 1) << c.script.constData();
        EXPECT_TRUE(e.errors[0].contains(c.error)) << c.script.constData() << ": " << e.errors[0].toStdString();
        EXPECT_TRUE(e.errors[0].contains("script.lua:1: ")) << "with the caller's position: "
                                                            << e.errors[0].toStdString();
    }
}

TEST_F(ScriptApiTest, BoundFunctionsReachTheOperations)
{
    const Execution e = runScript("mouseMove(10.0, 20) keyDown('65') keyUp(65.0) sayString(42)");
    ASSERT_TRUE(e.finished);
    EXPECT_TRUE(e.errors.isEmpty()) << e.errors.join('|').toStdString();
    EXPECT_EQ(sim().simInput().cursorPos(), QPoint(10, 20));
    EXPECT_EQ(keysPressed(), (std::vector<int>{65, 0, 0})) << "the A, then the two characters of the text";
    EXPECT_EQ(sim().simInput().typedText(), "42") << "a number is typed in its text form";
}

TEST_F(ScriptApiTest, CoordinatesOutOfRangeAreClampedNotWrapped)
{
    const struct {
        const char* script;
        QPoint at;
    } cases[] = {
        {"mouseMove(3000, -40)", {1919, 0}},
        {"mouseMove(2^32 + 100, 2^32 + 5)", {1919, 1079}},
        {"mouseMove(-2^32 - 100, 2^40)", {0, 1079}},
        {"mouseMove(math.mininteger, math.maxinteger)", {0, 1079}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Execution e = runScript(QByteArray("mouseMove(500, 500) ") + c.script);
        ASSERT_TRUE(e.finished);
        EXPECT_TRUE(e.errors.isEmpty()) << e.errors.join('|').toStdString();
        EXPECT_EQ(sim().simInput().cursorPos(), c.at);
    }
}

TEST_F(ScriptApiTest, TextThatIsNotUtf8IsAScriptError)
{
    for (const QByteArray& call : {QByteArray("sayString('\\255')"), QByteArray("showMsgBox('\\255')")}) {
        sim().log().clear();
        const Execution e = runScript(call + " keyDown(65)");
        ASSERT_EQ(e.errors.size(), 1) << call.constData();
        EXPECT_TRUE(e.errors[0].contains("bad conversion")) << e.errors[0].toStdString();
        EXPECT_TRUE(sim().log().entries().empty()) << call.constData() << ": nothing sent";
    }
}

TEST_F(ScriptApiTest, OtherValuesAreEmptyText)
{
    const Execution e = runScript("showMsgBox({})");
    EXPECT_TRUE(e.errors.isEmpty());
    const auto boxes = sim().log().entries(platform::SimEvent::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "提醒");
    EXPECT_EQ(boxes[0].text, "");
}

TEST_F(ScriptApiTest, RawFunctionsReturnFloats)
{
    showNoise();
    savePicture("a.png", testsupport::noiseImage(20, 20, 3));
    sim().input().setCursorPos(30, 40);
    const QString path = writeScript(
        "local x, y, p = imgMatch('a.png', 80, 0) "
        "local mx, my = getMousePos() "
        "mouseMove(x, y) "
        "error(table.concat({math.type(x), math.type(y), math.type(p), math.type(mx), math.type(my), mx, my}, ','), 0)");
    PlayScriptThread runner(path, "script");
    runner.setImageDir(m_root.path());
    const Execution e = finish(runner);
    ASSERT_EQ(e.errors.size(), 1);
    EXPECT_EQ(e.errors[0], "float,float,float,float,float,30.0,40.0");
}

TEST_F(ScriptApiTest, ImageFunctionsFindPicturesInTheImageFolder)
{
    const QImage screen = showNoise();
    savePicture("button.png", screen.copy(600, 300, 30, 20));
    for (const char* function : {"imgMatch", "waitingImgMatch"}) {
        const QString path = writeScript(QStringLiteral("local x, y, p = %1('button.png', 99, 0) "
                                                        "error(string.format('%d,%d,%s', x, y, p >= 99), 0)")
                                             .arg(function)
                                             .toUtf8());
        PlayScriptThread runner(path, "script");
        runner.setImageDir(m_root.path());
        const Execution e = finish(runner);
        ASSERT_EQ(e.errors.size(), 1) << function;
        EXPECT_EQ(e.errors[0], "615,310,true") << function;
    }
    EXPECT_EQ(logLines("screenshot begin"), 1) << "imgMatch only";
}

TEST_F(ScriptApiTest, ImageFunctionsTakeWhatTheyAreGiven)
{
    sim().simWindows().setScreenSize(QSize(60, 40));
    showNoise();
    savePicture("other.png", testsupport::noiseImage(8, 8, 11));
    // The number of attempts shows the timeout that was taken: one attempt
    // for 0, 101 for one second.
    const struct {
        const char* arguments;
        int attempts;
    } cases[] = {
        {"'other.png', 99, 0", 1},    {"'other.png', 99, 1", 101},  {"'other.png', 99, '1'", 101},
        {"'other.png', 99, 1.0", 101}, {"'other.png', 99, 1.5", 1}, {"'other.png', 99", 1},
        {"'other.png', 99, {}", 1},    {"'other.png', '99', 1", 101},
        {"'other.png', 99.5, 1", 1}, // a fractional rate is 0, which any score above 0 reaches
    };
    for (const auto& c : cases) {
        m_log.clear();
        PlayScriptThread runner(writeScript(QByteArray("waitingImgMatch(") + c.arguments + ")"), "script");
        runner.setImageDir(m_root.path());
        const Execution e = finish(runner);
        EXPECT_TRUE(e.errors.isEmpty()) << c.arguments;
        EXPECT_EQ(logLines("match result===========:"), c.attempts) << c.arguments;
    }
}

TEST_F(ScriptApiTest, ANameThatIsNotTextFindsNothing)
{
    showNoise();
    PlayScriptThread runner(writeScript("local x, y, p = imgMatch({}, 0, 0) error(string.format('%d,%d,%d', x, y, p), 0)"),
                            "script");
    runner.setImageDir(m_root.path());
    const Execution e = finish(runner);
    ASSERT_EQ(e.errors.size(), 1);
    EXPECT_EQ(e.errors[0], "0,0,-100");
}

TEST_F(ScriptApiTest, CoroutinesBehaveAsUsual)
{
    const Execution e = runScript(R"(
        local out = {}
        local co = coroutine.create(function(a, b)
            local c = coroutine.yield(a + b)
            return c * 2, 'done'
        end)
        local ok, sum = coroutine.resume(co, 1, 2)
        out[#out + 1] = tostring(ok) .. ':' .. sum
        local ok2, twice, word = coroutine.resume(co, 5)
        out[#out + 1] = tostring(ok2) .. ':' .. twice .. ':' .. word
        local ok3, dead = coroutine.resume(co)
        out[#out + 1] = tostring(ok3) .. ':' .. dead
        out[#out + 1] = select(2, coroutine.resume(coroutine.running()))
        local failing = coroutine.create(function() error('inside', 0) end)
        local okf, errf = coroutine.resume(failing)
        out[#out + 1] = tostring(okf) .. '/' .. errf
        local gen = coroutine.wrap(function() for i = 1, 3 do coroutine.yield(i) end end)
        out[#out + 1] = gen() .. gen() .. gen()
        local ok4, err = pcall(coroutine.wrap(function() error('wrapped') end))
        out[#out + 1] = err
        local ok5, err5 = pcall(coroutine.resume, 42)
        out[#out + 1] = err5
        error(table.concat(out, '\n'), 0)
    )");
    ASSERT_EQ(e.errors.size(), 1);
    const QStringList lines = e.errors[0].split('\n');
    ASSERT_EQ(lines.size(), 8) << e.errors[0].toStdString();
    EXPECT_EQ(lines[0], "true:3");
    EXPECT_EQ(lines[1], "true:10:done");
    EXPECT_EQ(lines[2], "false:cannot resume dead coroutine");
    EXPECT_EQ(lines[3], "cannot resume non-suspended coroutine");
    EXPECT_EQ(lines[4], "false/inside");
    EXPECT_EQ(lines[5], "123");
    EXPECT_TRUE(lines[6].endsWith("wrapped")) << lines[6].toStdString();
    EXPECT_TRUE(lines[6].contains("script.lua:")) << lines[6].toStdString();
    EXPECT_TRUE(lines[7].contains("bad argument #1 to 'coroutine.resume' (thread expected, got number)")) << lines[7].toStdString();
}

} // namespace
