// bench-soak: whether long use wears the program down, on a private Xvfb.
//
//   1. The mouse clicker in lightning mode for SECONDS (default 180): every
//      press it injects must reach the independent client that counts them,
//      and the resident memory must not grow.
//   2. A hot-key-heavy macro for SECONDS: a script pressing F8 and A in turn,
//      each event observed by the global hook; every event
//      must arrive, in order, and the memory must not grow (a pause of 1 ms
//      after each four events, as a fast macro has).
//   3. The script runner started and stopped 10,000 times, each stop at
//      another moment of a script that holds Shift and the left button: the
//      memory after the first 1,000 against the end, and what the X server
//      reports as still held (through a connection of its own) afterwards.
//
//   bench-soak [SECONDS]
//
// Last line: RESULT click_rss_start_mib=.. click_rss_end_mib=.. clicks=..
// clicks_lost=.. macro_rss_start_mib=.. macro_rss_end_mib=.. macro_events=..
// macro_lost=.. runner_starts=.. runner_rss_1000_mib=.. runner_rss_end_mib=..
// stuck_keys=.. stuck_buttons=..

#include "benchsupport.h"
#include "clickbench.h"
#include "clicking/clickcodes.h"
#include "clicking/conclickthread.h"
#include "engine/playscriptthread.h"
#include "platform/inputobserver.h"
#include "platform/platform.h"
#include "platform/winconst.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

using clickbench::SteadyClock;

constexpr int kRunnerStarts = 10000;
constexpr int kVkF8 = 0x77;
constexpr int kVkA = 0x41;

int g_seconds = 180;
clickbench::CountingPlatform* g_platform = nullptr;
clickbench::ClickProbe* g_probe = nullptr;
std::vector<std::pair<std::string, double>> g_result;
bool g_failed = false;

double residentMib()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void spinFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}

// Key events seen by the hook, checked against the cycle the macro presses.
class CycleSink : public platform::InputSink {
public:
    void keyObserved(const platform::KeyHookRecord& record) override
    {
        static const struct {
            int vk;
            bool down;
        } cycle[] = {{kVkF8, true}, {kVkF8, false}, {kVkA, true}, {kVkA, false}};
        const bool down = record.message == platform::WM_KEYDOWN || record.message == platform::WM_SYSKEYDOWN;
        ++events;
        if (record.vkCode == cycle[m_next].vk && down == cycle[m_next].down) {
            m_next = (m_next + 1) % 4;
        } else {
            ++outOfOrder;
            m_next = 0;
        }
    }
    void mouseObserved(const platform::MouseHookRecord&) override {}

    long long events = 0;
    long long outOfOrder = 0;

private:
    int m_next = 0;
};

QString writeScript(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

void BM_LightningClicking(benchmark::State& state)
{
    for (auto _ : state) {
        g_platform->takePresses();
        const double before = residentMib();
        ConClickThread worker(-1, 0, CLICK_BUTTON_LEFT, -1, -1, CLICK_KIND_SINGLE, 0, {}, POSITION_CURSOR,
                              CON_CLICK_MODE_COMMON, 0);
        worker.start();
        spinFor(g_seconds * 1000);
        worker.setRunning(false);
        worker.wait();
        const long long injected = (long long)g_platform->takePresses().size();
        long long seen = 0;
        SteadyClock::time_point last;
        g_probe->waitForCount(injected, &seen, &last);
        const double after = residentMib();
        g_result.insert(g_result.end(), {{"click_rss_start_mib", before},
                                         {"click_rss_end_mib", after},
                                         {"clicks", double(injected)},
                                         {"clicks_lost", double(std::max(0LL, injected - seen))}});
        state.counters["clicks"] = double(injected);
        state.counters["rss_growth_mib"] = after - before;
    }
}

void BM_HotKeyMacro(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString script = writeScript(dir, "hotkeys.lua",
                                       "while true do keyDown(119) keyUp(119) keyDown(65) keyUp(65) mSleep(1) end");
    for (auto _ : state) {
        CycleSink sink;
        QString why;
        if (!platform::current().observer().startObserving(&sink, &why)) {
            state.SkipWithError(qPrintable(why));
            g_failed = true;
            return;
        }
        const double before = residentMib();
        PlayScriptThread runner(script, "hotkeys");
        runner.start();
        spinFor(g_seconds * 1000);
        runner.stop();
        while (!runner.wait(10))
            QCoreApplication::processEvents();
        // The stop may cut a cycle short; what it left held is released.
        spinFor(2000);
        platform::current().observer().stopObserving();
        const double after = residentMib();
        g_result.insert(g_result.end(), {{"macro_rss_start_mib", before},
                                         {"macro_rss_end_mib", after},
                                         {"macro_events", double(sink.events)},
                                         {"macro_lost", double(sink.outOfOrder > 1 ? sink.outOfOrder - 1 : 0)}});
        state.counters["events"] = double(sink.events);
        state.counters["rss_growth_mib"] = after - before;
    }
}

void BM_RunnerStartStop(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString script = writeScript(dir, "hold.lua",
                                       "keyDown(160) mouseLeftPress(10, 10) for i = 1, 200 do end "
                                       "keyDown(65) while true do end");
    for (auto _ : state) {
        double at1000 = 0;
        for (int i = 0; i < kRunnerStarts; ++i) {
            PlayScriptThread runner(script, "hold");
            runner.start();
            // Stops at moments spread over the script's start, its presses
            // and its loop.
            if (i % 4 != 0)
                QThread::usleep(unsigned((i * 37) % 3000));
            runner.stop();
            runner.wait();
            if (i == 999)
                at1000 = residentMib();
        }
        const double end = residentMib();

        Display* display = XOpenDisplay(nullptr);
        int stuckKeys = -1;
        int stuckButtons = -1;
        if (display) {
            char keys[32] = {};
            XQueryKeymap(display, keys);
            stuckKeys = 0;
            for (char byte : keys)
                stuckKeys += __builtin_popcount(static_cast<unsigned char>(byte));
            Window root = 0;
            Window child = 0;
            int rx = 0;
            int ry = 0;
            int wx = 0;
            int wy = 0;
            unsigned int mask = 0;
            XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask);
            stuckButtons = __builtin_popcount(mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask
                                                      | Button5Mask));
            XCloseDisplay(display);
        }
        g_result.insert(g_result.end(), {{"runner_starts", double(kRunnerStarts)},
                                         {"runner_rss_1000_mib", at1000},
                                         {"runner_rss_end_mib", end},
                                         {"stuck_keys", double(stuckKeys)},
                                         {"stuck_buttons", double(stuckButtons)}});
        state.counters["rss_growth_mib"] = end - at1000;
    }
}

BENCHMARK(BM_LightningClicking)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HotKeyMacro)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RunnerStartStop)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        g_seconds = std::max(1, std::atoi(argv[1]));
    if (!clickbench::runOnPrivateDesktop("bench-soak", argc, argv, false, &g_platform, &g_probe) || g_failed)
        return 1;
    std::printf("soak of %d s per phase\n", g_seconds);
    benchsupport::printResult(g_result);
    return 0;
}
