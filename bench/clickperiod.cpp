// bench-clickperiod: how evenly the mouse clicker clicks at 10 and at 100
// clicks a second, side by side with xdotool clicking with the same delay
// (`xdotool click --repeat N --delay 100|10 1`), on a private Xvfb.
//
// An independent client (tarnwick-clickprobe) notes on the monotonic clock
// the moment it reads each press; the error of a period is how far the time
// between two successive presses lies from the nominal period (100 ms or
// 10 ms). The moments the clicker injected its presses are measured too, to
// tell the clicker's own timing from the delivery's.
//
// Last line: RESULT mean_ms_10=.. p99_ms_10=.. mean_ms_100=.. p99_ms_100=..
//   xdotool_mean_ms_10=.. xdotool_p99_ms_10=.. xdotool_mean_ms_100=..
//   xdotool_p99_ms_100=.. injected_p99_ms_10=.. injected_p99_ms_100=..

#include "benchsupport.h"
#include "clickbench.h"
#include "clicking/clickcodes.h"
#include "clicking/conclickthread.h"
#include "platform/platform.h"


#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

using clickbench::SteadyClock;

// Presses per series: about five seconds of clicking at either rate.
int pressesAt(int rate)
{
    return rate == 10 ? 50 : 500;
}

struct Series {
    std::vector<double> seen;
    std::vector<double> injected;
};

clickbench::CountingPlatform* g_platform = nullptr;
clickbench::ClickProbe* g_probe = nullptr;
std::map<int, Series> g_ours;
std::map<int, Series> g_xdotool;
bool g_failed = false;

double p99(const std::vector<double>& values)
{
    benchsupport::Samples samples;
    for (double v : values)
        samples.add(v);
    return samples.percentile(0.99);
}

void append(std::vector<double>& to, const std::vector<double>& values)
{
    to.insert(to.end(), values.begin(), values.end());
}

void BM_ClickerPeriod(benchmark::State& state)
{
    const int rate = int(state.range(0));
    const int presses = pressesAt(rate);
    const double nominal = 1000.0 / rate;
    for (auto _ : state) {
        g_platform->takePresses();
        ConClickThread worker(rate, 0, CLICK_BUTTON_LEFT, -1, -1, CLICK_KIND_SINGLE, 0, {}, POSITION_CURSOR,
                              CON_CLICK_MODE_COMMON, 0);
        worker.start();
        const std::vector<SteadyClock::time_point> seen = g_probe->takePressTimes(presses);
        worker.setRunning(false);
        worker.wait();
        std::vector<SteadyClock::time_point> injected = g_platform->takePresses();
        // The presses made before the stop arrived are read past, so that the
        // next series starts with its own.
        if (int(injected.size()) > presses) {
            g_probe->takePressTimes(int(injected.size()) - presses);
            injected.resize(size_t(presses));
        }
        if (int(seen.size()) < presses) {
            g_failed = true;
            state.SkipWithError("presses were lost");
            return;
        }
        const std::vector<double> errors = clickbench::periodErrorsMs(seen, nominal);
        append(g_ours[rate].seen, errors);
        append(g_ours[rate].injected, clickbench::periodErrorsMs(injected, nominal));
        state.SetIterationTime(std::chrono::duration<double>(seen.back() - seen.front()).count());
        state.counters["mean_error_ms"] = clickbench::mean(errors);
        state.counters["p99_error_ms"] = p99(errors);
    }
}

void BM_XdotoolPeriod(benchmark::State& state)
{
    const int rate = int(state.range(0));
    const int presses = pressesAt(rate);
    const double nominal = 1000.0 / rate;
    for (auto _ : state) {
        QProcess xdotool;
        xdotool.start("xdotool", {"click", "--repeat", QString::number(presses), "--delay",
                                  QString::number(int(nominal)), "1"});
        const std::vector<SteadyClock::time_point> seen = g_probe->takePressTimes(presses);
        xdotool.waitForFinished(120000);
        if (int(seen.size()) < presses) {
            g_failed = true;
            state.SkipWithError("presses were lost");
            return;
        }
        const std::vector<double> errors = clickbench::periodErrorsMs(seen, nominal);
        append(g_xdotool[rate].seen, errors);
        state.SetIterationTime(std::chrono::duration<double>(seen.back() - seen.front()).count());
        state.counters["mean_error_ms"] = clickbench::mean(errors);
        state.counters["p99_error_ms"] = p99(errors);
    }
}

BENCHMARK(BM_ClickerPeriod)->Arg(10)->Arg(100)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XdotoolPeriod)->Arg(10)->Arg(100)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!clickbench::runOnPrivateDesktop("bench-clickperiod", argc, argv, true, &g_platform, &g_probe))
        return 1;
    if (g_failed)
        return 1;

    const auto stat = [](std::map<int, Series>& series, int rate, bool injected, bool ninetyNinth) {
        const std::vector<double>& v = injected ? series[rate].injected : series[rate].seen;
        return ninetyNinth ? p99(v) : clickbench::mean(v);
    };
    for (int rate : {10, 100}) {
        std::printf("%d/s: clicker mean %.3f ms, p99 %.3f ms (injected: p99 %.3f ms); xdotool mean %.3f ms, "
                    "p99 %.3f ms\n",
                    rate, stat(g_ours, rate, false, false), stat(g_ours, rate, false, true),
                    stat(g_ours, rate, true, true), stat(g_xdotool, rate, false, false),
                    stat(g_xdotool, rate, false, true));
    }
    benchsupport::printResult({
        {"mean_ms_10", stat(g_ours, 10, false, false)},
        {"p99_ms_10", stat(g_ours, 10, false, true)},
        {"mean_ms_100", stat(g_ours, 100, false, false)},
        {"p99_ms_100", stat(g_ours, 100, false, true)},
        {"xdotool_mean_ms_10", stat(g_xdotool, 10, false, false)},
        {"xdotool_p99_ms_10", stat(g_xdotool, 10, false, true)},
        {"xdotool_mean_ms_100", stat(g_xdotool, 100, false, false)},
        {"xdotool_p99_ms_100", stat(g_xdotool, 100, false, true)},
        {"injected_p99_ms_10", stat(g_ours, 10, true, true)},
        {"injected_p99_ms_100", stat(g_ours, 100, true, true)},
    });
    return 0;
}
