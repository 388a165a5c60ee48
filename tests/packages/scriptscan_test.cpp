#include "packages/scriptscan.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// "line:call" for every finding, so that a case reads as one line.
QString found(const char* text)
{
    QStringList parts;
    for (const ScriptFinding& finding : scanScriptText(QByteArray(text)))
        parts << QStringLiteral("%1:%2").arg(finding.line).arg(finding.call);
    return parts.join(' ');
}

TEST(ScriptScan, FindsCallsBeyondTheScriptApi)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"os.execute('ls')", "1:os.execute"},
        {"local f = io.popen('ls')", "1:io.popen"},
        {"io.open('x'):write('y')", "1:io.open"},
        {"for l in io.lines('f') do end", "1:io.lines"},
        {"io.output('f') io.input('g')", "1:io.output 1:io.input"},
        {"os.remove('a')\nos.rename('a', 'b')", "1:os.remove 2:os.rename"},
        {"dofile('x.lua') loadfile('y.lua')", "1:dofile 1:loadfile"},
        {"load('return 1')()", "1:load"},
        {"local m = require 'socket'", "1:require"},
        {"package.loadlib('lib.so', 'f')", "1:package.loadlib"},
        {"debug.sethook()", "1:debug.sethook"},
        {"local d = debug", "1:debug"},
        {"f = load", "1:load"},
        {"x = 'a' .. load('b')", "1:load"},
        {"os . execute ('x')", "1:os.execute"},
        {"os\n.\nexecute('x')", "1:os.execute"},
        {"os['execute']('x')", "1:os.execute"},
        {"os[ [[execute]] ]('x')", "1:os.execute"},
        {"_G.os.execute('x')", "1:os.execute"},
        {"_ENV['io'].popen('x')", "1:io.popen"},
        {"_G._G.load('x')", "1:load"},
        {"_G['require']('x')", "1:require"},
        {"mSleep(1)\r\nos.execute('a')\r\n\r\nload('b')", "2:os.execute 4:load"},
        {"mSleep(1)\ros.execute('a')", "2:os.execute"},
        {"#!/usr/bin/lua\nos.execute('a')", "2:os.execute"},
        {"\xEF\xBB\xBFos.execute('a')", "1:os.execute"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.text), QString(c.expected)) << c.text;
}

TEST(ScriptScan, LeavesCommentsStringsAndOtherNamesAlone)
{
    const char* cases[] = {
        "-- os.execute('x')",
        "--[[ os.execute('x')\nio.popen('y') ]]",
        "--[==[ ]] os.execute('x') ]==]",
        "print('os.execute(1)')",
        "print(\"load('x')\")",
        "print([[\nrequire 'x'\n]])",
        "print('it\\'s os.execute')",
        "t.load(1) t:load(2) obj.os.execute(3)",
        "local load = 1",
        "local function require() end",
        "function dofile() end",
        "t = { load = 1, debug = 2 }",
        "os.execute = nil  io.popen = nil",
        "os.exit(0) os.time() os.clock() io.write('x') string.format('%d', 1)",
        "loader(1) loading = 2 debugger = 3 required = 4",
        "goto load ::load::",
        "x = 1e+5 + 0x1p-4 + .5",
        "mouseMove(10, 20) mouseLeftClick(10, 20) keyDown(65) keyUp(65) mSleep(100)",
    };
    for (const char* text : cases)
        EXPECT_EQ(found(text), QString()) << text;
}

TEST(ScriptScan, LinesAreCountedThroughStringsAndComments)
{
    const char* text = "--[[ one\ntwo ]] x = [==[\nthree\n]==]\n"
                       "y = 'a\\\nb'\n"
                       "s = \"\\z\n   \"\n"
                       "os.execute('here')\n";
    EXPECT_EQ(found(text), QString("9:os.execute"));
}

// An unfinished string ends at its line, as Lua's error would say; what
// follows is still scanned.
TEST(ScriptScan, AnUnfinishedStringEndsAtItsLine)
{
    EXPECT_EQ(found("print('open\nio.popen('x')"), QString("2:io.popen"));
    EXPECT_EQ(found("x = [[ never closed\nos.execute('x')"), QString());
}

// What luac5.4 writes starts with ESC "Lua"; nothing in it can be read.
TEST(ScriptScan, PrecompiledChunksAreAFindingOfTheirOwn)
{
    EXPECT_EQ(found("\x1bLuaT\x00\x19\x93os.execute"), QString("1:precompiled chunk"));
    EXPECT_EQ(found("#!/usr/bin/lua\n\x1bLuaT\x00"), QString("1:precompiled chunk"));
    EXPECT_EQ(found("print('\x1bLua')"), QString());
}

TEST(ScriptScan, FindingsSayWhatTheyReach)
{
    const QVector<ScriptFinding> findings = scanScriptText("io.popen() io.open() require() debug.getinfo()");
    ASSERT_EQ(findings.size(), 4);
    EXPECT_EQ(findings[0].reach, ScriptReach::RunsPrograms);
    EXPECT_EQ(findings[1].reach, ScriptReach::Files);
    EXPECT_EQ(findings[2].reach, ScriptReach::LoadsCode);
    EXPECT_EQ(findings[3].reach, ScriptReach::Debug);
}

} // namespace
