// bench-lightning: how many clicks a second the mouse clicker's lightning mode
// ("闪电模式 - 无时间间隔") delivers, side by side with
// `xdotool click --repeat N --delay 0 1`, on a private Xvfb.
//
// Both click the left button where the pointer is, over a window of an
// independent client (tarnwick-clickprobe) that counts every press it
// receives. A rate is the presses divided by the time from the start to the
// moment the client read the last of them; every press injected must arrive.
// The program's debug lines are dropped, as when its output goes nowhere.
//
// Last line: RESULT lightning_cps=.. xdotool_cps=.. ratio=.. lost=..

#include "benchsupport.h"
#include "clickbench.h"
#include "clicking/clickcodes.h"
#include "clicking/conclickthread.h"
#include "platform/platform.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

using clickbench::SteadyClock;

constexpr int kClickMs = 1000;
constexpr long long kXdotoolClicks = 5000;

struct Side {
    std::vector<double> rates;
    long long lost = 0;
    bool failed = false;
};

clickbench::CountingPlatform* g_platform = nullptr;
clickbench::ClickProbe* g_probe = nullptr;
long long g_seen = 0;
Side g_ours;
Side g_xdotool;

double seconds(SteadyClock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Waits until the client has read expected more presses; the time from start
// to the last of them, or a negative time when some never came.
double untilSeen(SteadyClock::time_point start, long long expected, Side& side)
{
    long long count = 0;
    SteadyClock::time_point last;
    const bool all = g_probe->waitForCount(g_seen + expected, &count, &last);
    side.lost += std::max(0LL, g_seen + expected - count);
    g_seen = count;
    if (!all) {
        side.failed = true;
        return -1;
    }
    return seconds(last - start);
}

void BM_LightningMode(benchmark::State& state)
{
    for (auto _ : state) {
        g_platform->takePresses();
        ConClickThread worker(-1, 0, CLICK_BUTTON_LEFT, -1, -1, CLICK_KIND_SINGLE, 0, {}, POSITION_CURSOR,
                              CON_CLICK_MODE_COMMON, 0);
        const SteadyClock::time_point start = SteadyClock::now();
        worker.start();
        QThread::msleep(kClickMs);
        worker.setRunning(false);
        worker.wait();
        const long long injected = (long long)g_platform->takePresses().size();
        const double took = untilSeen(start, injected, g_ours);
        if (took <= 0) {
            state.SkipWithError("presses were lost");
            return;
        }
        state.SetIterationTime(took);
        g_ours.rates.push_back(double(injected) / took);
        state.counters["clicks_per_s"] = g_ours.rates.back();
    }
}

void BM_Xdotool(benchmark::State& state)
{
    for (auto _ : state) {
        const SteadyClock::time_point start = SteadyClock::now();
        if (!clickbench::run("xdotool", {"click", "--repeat", QString::number(kXdotoolClicks), "--delay", "0", "1"})) {
            state.SkipWithError("xdotool failed");
            g_xdotool.failed = true;
            return;
        }
        const double took = untilSeen(start, kXdotoolClicks, g_xdotool);
        if (took <= 0) {
            state.SkipWithError("presses were lost");
            return;
        }
        state.SetIterationTime(took);
        g_xdotool.rates.push_back(double(kXdotoolClicks) / took);
        state.counters["clicks_per_s"] = g_xdotool.rates.back();
    }
}

BENCHMARK(BM_LightningMode)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xdotool)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!clickbench::runOnPrivateDesktop("bench-lightning", argc, argv, false, &g_platform, &g_probe))
        return 1;
    if (g_ours.failed || g_xdotool.failed || g_ours.rates.empty() || g_xdotool.rates.empty())
        return 1;
    const double ours = median(g_ours.rates);
    const double xdotool = median(g_xdotool.rates);
    std::printf("lightning mode: %.0f clicks/s, xdotool --delay 0: %.0f clicks/s (medians of %zu runs)\n", ours,
                xdotool, g_ours.rates.size());
    benchsupport::printResult({{"lightning_cps", ours},
                               {"xdotool_cps", xdotool},
                               {"ratio", ours / xdotool},
                               {"lost", double(g_ours.lost + g_xdotool.lost)}});
    return 0;
}
