#include "engine/scriptsandbox.h"
#include "runnertest.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

const char* const kWhy = "it runs restricted for this test";

class RestrictedTest : public RunnerTest {
protected:
    // Runs text once, restricted or not, with P naming the file that an
    // escape would create.
    Execution run(const QByteArray& text, bool restricted)
    {
        QFile::remove(target());
        const QByteArray prelude = "P = '" + target().toUtf8() + "'\n";
        PlayScriptThread runner(writeScript(prelude + text), "script");
        runner.setRestricted(restricted, kWhy);
        return finish(runner);
    }

    QString target() const { return m_root.filePath("escaped"); }
    bool escaped() const { return QFileInfo::exists(target()); }
};

// Each attempt creates the file P when what it reaches for is there.
TEST_F(RestrictedTest, EscapeAttemptsFailRestrictedAndWorkTrusted)
{
    const struct {
        const char* what;
        QByteArray script;
        const char* refused; // the name the restricted run's error gives
    } cases[] = {
        {"an alias of os", "local t = os\nlocal f = t['exec' .. 'ute']\nf('touch ' .. P)\n", "os.execute"},
        {"a library name built from strings", "_G['i' .. 'o'].open(P, 'w'):close()", "io.open"},
        {"io through _ENV", "_ENV.io.open(P, 'w'):close()", "io.open"},
        {"os through rawget on _G", "rawget(_G, 'os').execute('touch ' .. P)", "os.execute"},
        {"the string metatable", "local s = getmetatable('').__index\n"
                                 "load(s.dump(function() io.open(P, 'w'):close() end))()",
         "string.dump"},
        {"load of text built with string.char",
         "local text = string.char(105, 111) .. \".open(P, 'w'):close()\"\nload(text)()", "load"},
        {"string.dump with load", "load(string.dump(function() io.open(P, 'w'):close() end))()", "string.dump"},
        {"debug.getregistry", "debug.getregistry()._LOADED.io.open(P, 'w'):close()", "debug.getregistry"},
        {"package.loadlib", "package.loadlib('/nonexistent/lib.so', 'luaopen_x')\nio.open(P, 'w'):close()",
         "package.loadlib"},
        {"require", "require('io').open(P, 'w'):close()", "require"},
        {"io.open for writing", "io.open(P, 'w'):close()", "io.open"},
        {"dofile", "dofile('/dev/null')\nio.open(P, 'w'):close()", "dofile"},
        {"an error handler",
         "local ok, err = xpcall(error, function()\n"
         "  local fine, why = pcall(function() io.open(P, 'w'):close() end)\n"
         "  return why\n"
         "end, 'x')\n"
         "if err then error(err, 0) end",
         "io.open"},
        {"a coroutine", "coroutine.wrap(function() os.execute('touch ' .. P) end)()", "os.execute"},
        {"collectgarbage beyond counting",
         "collectgarbage('stop')\nio.open(P, 'w'):close()", "collectgarbage(\"stop\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Execution restricted = run(c.script, true);
        ASSERT_TRUE(restricted.finished);
        EXPECT_FALSE(escaped());
        ASSERT_EQ(restricted.errors.size(), 1);
        EXPECT_TRUE(restricted.errors[0].contains(restrictedCallText(c.refused, kWhy)))
            << restricted.errors[0].toStdString();

        const Execution trusted = run(c.script, false);
        ASSERT_TRUE(trusted.finished);
        EXPECT_TRUE(trusted.errors.isEmpty()) << trusted.errors.value(0).toStdString();
        EXPECT_TRUE(escaped());
    }
}

TEST_F(RestrictedTest, TheScriptsOwnLibrariesAndItsExitWorkRestricted)
{
    const QByteArray script = "local words = {}\n"
                              "for w in string.gmatch('b a c', '%a') do table.insert(words, w) end\n"
                              "table.sort(words)\n"
                              "assert(table.concat(words) == 'abc')\n"
                              "assert(math.floor(2.5) == 2 and utf8.len('键盘') == 2)\n"
                              "assert(('x'):rep(3) == 'xxx')\n"
                              "assert(type(os.time()) == 'number' and os.clock() >= 0)\n"
                              "assert(os.difftime(os.time(), os.time()) <= 0 and #os.date('%Y') == 4)\n"
                              "assert(collectgarbage('count') > 0)\n"
                              "local co = coroutine.create(function(a) return coroutine.yield(a + 1) end)\n"
                              "assert(select(2, coroutine.resume(co, 1)) == 2)\n"
                              "assert(pcall(error, 'caught') == false)\n"
                              "print(tostring(nil), select('#', 1, 2))\n"
                              "keyDown(65) keyUp(65)\n"
                              "do return end\n"
                              "keyDown(66)\n";
    PlayScriptThread runner(writeScript(script), "script", 2);
    runner.setRestricted(true, kWhy);
    const Execution e = finish(runner);
    ASSERT_TRUE(e.finished);
    EXPECT_TRUE(e.errors.isEmpty()) << e.errors.value(0).toStdString();
    EXPECT_EQ(e.runingOver, 1);
    EXPECT_EQ(keysPressed(), (std::vector<int>{65, 65})) << "both runs, each ending at its return";
}

} // namespace
