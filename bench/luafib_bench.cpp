// fib(30) in Lua, run by the script runner (thread, state, libraries, script
// API, stop machinery, file load) and by the stock lua5.4 interpreter
// (process start, libraries, file load), alternately, so that machine load
// hits both alike. The ratio compares the best times, which other programs
// on a shared machine disturb least; median_ratio compares the medians.

#include "benchsupport.h"
#include "context/mycontext.h"
#include "engine/playscriptthread.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using benchsupport::Clock;
using benchsupport::msSince;

const char kFib[] = "local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end\n"
                    "assert(fib(30) == 832040)\n";

QString g_script;
QByteArray g_stockLua;
benchsupport::Samples g_runner;
benchsupport::Samples g_stock;

bool runStock()
{
    const QByteArray script = QFile::encodeName(g_script);
    char* args[] = {g_stockLua.data(), const_cast<char*>(script.constData()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_Fib30(benchmark::State& state)
{
    for (auto _ : state) {
        auto start = Clock::now();
        PlayScriptThread runner(g_script, "fib");
        runner.start();
        runner.wait();
        g_runner.add(msSince(start));
        if (runner.failedRuns() != 0)
            state.SkipWithError("the runner failed");

        start = Clock::now();
        const bool ok = runStock();
        g_stock.add(msSince(start));
        if (!ok)
            state.SkipWithError("lua5.4 failed");
    }
    state.counters["runner_ms"] = g_runner.median();
    state.counters["lua_ms"] = g_stock.median();
}
BENCHMARK(BM_Fib30)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);

    g_stockLua = QFile::encodeName(QStandardPaths::findExecutable("lua5.4"));
    if (g_stockLua.isEmpty()) {
        std::fprintf(stderr, "bench-luafib: lua5.4 is not installed (package lua5.4)\n");
        return 1;
    }
    QTemporaryDir dir;
    g_script = dir.filePath("fib.lua");
    QFile file(g_script);
    if (!file.open(QIODevice::WriteOnly) || file.write(kFib) != qint64(sizeof kFib - 1))
        return 1;
    file.close();
    MyContext::initDataFolders(dir.path(), dir.path());
    platform::install(std::make_unique<platform::SimDesktop>());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchsupport::printResult({{"runner_ms", g_runner.best()},
                               {"lua_ms", g_stock.best()},
                               {"median_ratio", g_runner.median() / g_stock.median()},
                               {"ratio", g_runner.best() / g_stock.best()}});
    return 0;
}
