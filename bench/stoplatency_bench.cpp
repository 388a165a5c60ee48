// How long a stop takes: from stop() until the runner's thread has ended,
// for a script spinning in a plain loop, in a loop under pcall, and in a loop
// inside a coroutine. Each script presses A just before its loop; the stop
// comes a few milliseconds after that.

#include "benchsupport.h"
#include "context/mycontext.h"
#include "engine/playscriptthread.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;

struct Loop {
    const char* name;
    const char* script;
};

const Loop kLoops[] = {
    {"plain", "keyDown(65) keyUp(65) while true do end"},
    {"pcall", "keyDown(65) keyUp(65) while true do pcall(function() while true do end end) end"},
    {"coroutine", "coroutine.wrap(function() keyDown(65) keyUp(65) while true do end end)()"},
};

QTemporaryDir* g_dir = nullptr;
platform::SimDesktop* g_sim = nullptr;
std::map<std::string, benchsupport::Samples> g_latency;

bool waitForA()
{
    const Clock::time_point start = Clock::now();
    while (g_sim->log().entries(platform::SimEvent::Kind::Key).empty()) {
        if (msSince(start) > 20000)
            return false;
        QThread::usleep(200);
    }
    return true;
}

void BM_StopLatency(benchmark::State& state)
{
    const Loop& loop = kLoops[state.range(0)];
    const QString path = g_dir->filePath(QString::fromLatin1(loop.name) + ".lua");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(loop.script) < 0) {
        state.SkipWithError("cannot write the script");
        return;
    }
    file.close();
    benchsupport::Samples& samples = g_latency[loop.name];
    for (auto _ : state) {
        g_sim->log().clear();
        PlayScriptThread runner(path, loop.name);
        runner.start();
        if (!waitForA()) {
            state.SkipWithError("the script did not start");
            runner.stop();
            runner.wait();
            break;
        }
        QThread::msleep(3);
        const Clock::time_point start = Clock::now();
        runner.stop();
        runner.wait();
        const double ms = msSince(start);
        samples.add(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.SetLabel(loop.name);
    state.counters["median_ms"] = samples.median();
    state.counters["p99_ms"] = samples.percentile(0.99);
}
BENCHMARK(BM_StopLatency)->DenseRange(0, 2)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    g_dir = &dir;
    MyContext::initDataFolders(dir.path(), dir.path());
    auto desktop = std::make_unique<platform::SimDesktop>();
    g_sim = desktop.get();
    platform::install(std::move(desktop));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::vector<std::pair<std::string, double>> result;
    for (const Loop& loop : kLoops) {
        const benchsupport::Samples& s = g_latency[loop.name];
        result.emplace_back(std::string(loop.name) + "_median_ms", s.median());
        result.emplace_back(std::string(loop.name) + "_p99_ms", s.percentile(0.99));
    }
    benchsupport::printResult(result);
    return 0;
}
