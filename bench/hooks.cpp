// bench-hooks: how fast and how completely the global hooks see input.
//
// On a private Xvfb, a thread of its own injects key events through XTest on
// its own connection and the hook slot on the user-interface thread notes
// when each one arrives:
//   - latency: single events with quiet gaps of 1..4 ms between them (the
//     case of a user's hot-key), from the injecting XFlush to the slot;
//   - quiet latency: the same with gaps of 300..500 ms, so that each event
//     finds the observer idle (no periodic flushing) and must wake it;
//   - burst: 10,000 events as fast as XTest takes them; every one must
//     arrive, in order.
// Side by side, first, before the hook is installed, a bare RECORD client
// (blocking XRecordEnableContext, no periodic round trip) observes 100 such
// single events alone, which shows what the observer's flushing buys on a
// quiet server.
//
// The last line reads: RESULT median_ms=.. p99_ms=.. max_ms=.. quiet_median_ms=..
// quiet_p99_ms=.. quiet_max_ms=.. bare_median_ms=..
// bare_p99_ms=.. bare_ratio=.. (bare median over ours) burst_events=..
// burst_lost=.. burst_bare_lost=.. burst_reordered=.. burst_ms=..

// Qt before Xlib, whose macros (Bool, Status, None) break Qt's headers.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "hooks/globalhooks.h"
#include "hooks/globalkeyevent.h"
#include "platform/platform.h"
#include "privatedesktop.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>

// Xlib's event names are macros that would rewrite Qt's QEvent::KeyPress.
constexpr int kXKeyPress = KeyPress;
constexpr int kXKeyRelease = KeyRelease;
#undef KeyPress
#undef KeyRelease

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLatencyEvents = 1000;
constexpr int kQuietEvents = 40;
constexpr int kBareEvents = 100;
// The burst presses and releases this many keys in turn, so that each event
// can be told from its neighbours.
constexpr int kBurstKeys = 30;
constexpr int kBurstEvents = 10000;
constexpr auto kArrivalLimit = std::chrono::seconds(20);

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Keycodes 24 to 53 are the letter rows of every evdev keymap.
KeyCode burstKeycode(int event)
{
    return KeyCode(24 + (event / 2) % kBurstKeys);
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

// The slot's record of arrivals: times and whether each was a press.
struct Arrivals {
    std::vector<Clock::time_point> times;
    std::vector<bool> presses;
    std::vector<int> keycodes;
    std::atomic<int> count{0};

    explicit Arrivals(size_t capacity)
    {
        times.resize(capacity);
        presses.resize(capacity);
        keycodes.resize(capacity);
    }
};

// A RECORD client without the observer's periodic flush: its callback notes
// when each key event arrives.
class BareRecorder {
public:
    BareRecorder(const QByteArray& display, size_t capacity) : m_times(capacity)
    {
        m_control.reset(XOpenDisplay(display.constData()));
        m_data.reset(XOpenDisplay(display.constData()));
        if (!m_control || !m_data)
            return;
        XRecordRange* range = XRecordAllocRange();
        range->device_events.first = kXKeyPress;
        range->device_events.last = kXKeyRelease;
        XRecordClientSpec clients = XRecordAllClients;
        m_context = XRecordCreateContext(m_control.get(), 0, &clients, 1, &range, 1);
        XFree(range);
        XSync(m_control.get(), False);
        m_thread = std::thread([this] {
            XRecordEnableContext(m_data.get(), m_context, &BareRecorder::intercept, reinterpret_cast<XPointer>(this));
        });
        while (!m_started.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~BareRecorder()
    {
        if (!m_thread.joinable())
            return;
        XRecordDisableContext(m_control.get(), m_context);
        XSync(m_control.get(), False);
        m_thread.join();
        XRecordFreeContext(m_control.get(), m_context);
    }

    const std::atomic<int>& countRef() const { return m_count; }
    Clock::time_point at(int i) const { return m_times[size_t(i)]; }

private:
    static void intercept(XPointer closure, XRecordInterceptData* data)
    {
        auto* self = reinterpret_cast<BareRecorder*>(closure);
        if (data->category == XRecordStartOfData)
            self->m_started = true;
        else if (data->category == XRecordFromServer) {
            const int i = self->m_count.load();
            if (size_t(i) < self->m_times.size())
                self->m_times[size_t(i)] = Clock::now();
            self->m_count.store(i + 1);
        }
        XRecordFreeData(data);
    }

    DisplayPtr m_control;
    DisplayPtr m_data;
    XRecordContext m_context = 0;
    std::thread m_thread;
    std::vector<Clock::time_point> m_times;
    std::atomic<int> m_count{0};
    std::atomic<bool> m_started{false};
};

bool waitFor(const std::atomic<int>& count, int target)
{
    const auto deadline = Clock::now() + kArrivalLimit;
    while (count.load() < target) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

struct Results {
    std::vector<double> latencies;
    std::vector<double> quietLatencies;
    std::vector<double> bareLatencies;
    int burstReceived = 0;
    int burstRecorded = 0;
    int burstReordered = 0;
    double burstMs = 0;
    bool ok = true;
};

// Single key events with gaps between them; returns the send times, or an
// empty list when an event did not arrive in time.
std::vector<Clock::time_point> sendSingly(Display* display, KeyCode key, const std::atomic<int>& arrived, int count,
                                          int minGapUs, int maxGapUs)
{
    std::mt19937 random(42);
    std::uniform_int_distribution<int> gapUs(minGapUs, maxGapUs);
    std::vector<Clock::time_point> sent(static_cast<size_t>(count));
    const int base = arrived.load();
    for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
        sent[size_t(i)] = Clock::now();
        XTestFakeKeyEvent(display, key, i % 2 == 0, CurrentTime);
        XFlush(display);
        if (!waitFor(arrived, base + i + 1)) {
            std::fprintf(stderr, "bench-hooks: event %d never arrived\n", i);
            return {};
        }
    }
    return sent;
}

// Runs on the injecting thread; the user-interface thread meanwhile runs the
// event loop that delivers to the hook slot.
void inject(const QByteArray& displayName, QObject* uiThread, Arrivals& arrivals, Results& results)
{
    DisplayPtr display(XOpenDisplay(displayName.constData()));
    if (!display) {
        results.ok = false;
        return;
    }
    const KeyCode key = XKeysymToKeycode(display.get(), XStringToKeysym("a"));
    // Held keys would repeat while an event waits on its way.
    XAutoRepeatOff(display.get());
    {
        // The bare client cannot be waited for event by event: what it has
        // recorded may reach it only with unrelated traffic. A round trip at
        // the end is such traffic.
        BareRecorder bare(displayName, kBareEvents);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> gapUs(1000, 4000);
        std::vector<Clock::time_point> sent(kBareEvents);
        for (int i = 0; i < kBareEvents; ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
            sent[size_t(i)] = Clock::now();
            XTestFakeKeyEvent(display.get(), key, i % 2 == 0, CurrentTime);
            XFlush(display.get());
        }
        XSync(display.get(), False);
        waitFor(bare.countRef(), kBareEvents);
        for (int i = 0; i < std::min(bare.countRef().load(), kBareEvents); ++i)
            results.bareLatencies.push_back(ms(bare.at(i) - sent[size_t(i)]));
    }

    bool installed = false;
    QMetaObject::invokeMethod(
        uiThread, [&installed] { installed = installKeyHook(KeyHook::Recorder); }, Qt::BlockingQueuedConnection);
    if (!installed) {
        std::fprintf(stderr, "bench-hooks: the keyboard hook cannot be installed\n");
        results.ok = false;
        return;
    }
    const std::vector<Clock::time_point> sent =
        sendSingly(display.get(), key, arrivals.count, kLatencyEvents, 1000, 4000);
    if (sent.empty()) {
        results.ok = false;
        return;
    }
    for (int i = 0; i < kLatencyEvents; ++i)
        results.latencies.push_back(ms(arrivals.times[size_t(i)] - sent[size_t(i)]));

    const int quietBase = arrivals.count.load();
    const std::vector<Clock::time_point> quietSent =
        sendSingly(display.get(), key, arrivals.count, kQuietEvents, 300000, 500000);
    if (quietSent.empty()) {
        results.ok = false;
        return;
    }
    for (int i = 0; i < kQuietEvents; ++i)
        results.quietLatencies.push_back(ms(arrivals.times[size_t(quietBase + i)] - quietSent[size_t(i)]));

    // A bare client records the burst too, as a reference: on a machine short
    // of CPU, RECORD clients (this bare one included) have been seen to miss
    // a few hundred events of such a flood.
    BareRecorder bare(displayName, kBurstEvents);
    const int base = arrivals.count.load();
    const auto start = Clock::now();
    for (int i = 0; i < kBurstEvents; ++i) {
        XTestFakeKeyEvent(display.get(), burstKeycode(i), i % 2 == 0, CurrentTime);
        if (i % 100 == 99)
            XFlush(display.get());
    }
    XSync(display.get(), False);
    waitFor(arrivals.count, base + kBurstEvents);
    waitFor(bare.countRef(), kBurstEvents);
    results.burstRecorded = bare.countRef().load();
    const int received = arrivals.count.load() - base;
    results.burstReceived = received;
    if (received > 0)
        results.burstMs = ms(arrivals.times[size_t(base + received - 1)] - start);
    // Each arrival must be the next event sent, or one a little later when
    // some were lost; anything else came out of order.
    int next = 0;
    for (int j = 0; j < received; ++j) {
        const size_t at = size_t(base + j);
        int match = next;
        while (match < kBurstEvents && match < next + kBurstKeys * 2
            && (burstKeycode(match) != arrivals.keycodes[at] || (match % 2 == 0) != arrivals.presses[at]))
            ++match;
        if (match < kBurstEvents && match < next + kBurstKeys * 2)
            next = match + 1;
        else
            ++results.burstReordered;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Injected keys must not reach the user's desktop: a private server.
    const auto desktop = PrivateDesktop::start("bench-hooks");
    if (!desktop)
        return 1;
    QApplication app(argc, argv);
    if (!desktop->installBackend())
        return 1;

    Arrivals arrivals(size_t(kLatencyEvents + kQuietEvents + kBurstEvents));
    GlobalKeyEvent::listen(KeyHook::Recorder, &app, [&](const QKeyEvent& event, int) {
        const int i = arrivals.count.load();
        if (size_t(i) < arrivals.times.size()) {
            arrivals.times[size_t(i)] = Clock::now();
            arrivals.presses[size_t(i)] = event.type() == QEvent::KeyPress;
            arrivals.keycodes[size_t(i)] = int(event.nativeScanCode()) + 8;
        }
        arrivals.count.store(i + 1);
    });
    Results results;
    std::thread injector([&] {
        inject(desktop->display(), &app, arrivals, results);
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    injector.join();
    removeKeyHook(KeyHook::Recorder);
    platform::install(nullptr);
    if (!results.ok)
        return 1;

    const double median = percentile(results.latencies, 0.5);
    const double p99 = percentile(results.latencies, 0.99);
    const double max = percentile(results.latencies, 1.0);
    const double quietMedian = percentile(results.quietLatencies, 0.5);
    const double quietP99 = percentile(results.quietLatencies, 0.99);
    const double quietMax = percentile(results.quietLatencies, 1.0);
    const double bareMedian = percentile(results.bareLatencies, 0.5);
    const double bareP99 = percentile(results.bareLatencies, 0.99);
    std::printf("hook slot latency over %d single events: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
        kLatencyEvents, median, p99, max);
    std::printf("after quiet gaps, %d single events: median %.2f ms, p99 %.2f ms, max %.2f ms\n", kQuietEvents,
        quietMedian, quietP99, quietMax);
    std::printf("bare RECORD client alone (no periodic flush), %zu events: median %.2f ms, p99 %.2f ms\n",
        results.bareLatencies.size(), bareMedian, bareP99);
    std::printf("burst of %d events: %d received (a bare client recorded %d), %d out of order, last one after "
                "%.1f ms\n",
        kBurstEvents, results.burstReceived, results.burstRecorded, results.burstReordered, results.burstMs);
    std::printf("RESULT median_ms=%.2f p99_ms=%.2f max_ms=%.2f quiet_median_ms=%.2f quiet_p99_ms=%.2f "
                "quiet_max_ms=%.2f bare_median_ms=%.2f bare_p99_ms=%.2f bare_ratio=%.1f burst_events=%d "
                "burst_lost=%d burst_bare_lost=%d burst_reordered=%d burst_ms=%.1f\n",
        median, p99, max, quietMedian, quietP99, quietMax, bareMedian, bareP99,
        median > 0 ? bareMedian / median : 0.0, kBurstEvents,
        kBurstEvents - results.burstReceived, kBurstEvents - results.burstRecorded, results.burstReordered,
        results.burstMs);
    return 0;
}
