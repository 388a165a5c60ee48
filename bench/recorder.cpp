// bench-recorder: how faithfully a recording keeps the user's timing.
//
// On a private Xvfb, a thread of its own moves the pointer through XTest at
// known moments (random gaps of 5..60 ms, measured on its own steady clock
// at each XFlush) while the recorder page records. The user-interface thread
// is kept busy meanwhile (20 ms of work every 50 ms), as a loaded interface
// would be. Each recorded pause is compared with the true gap:
// The true moment of each event is taken around an XSync, whose round trip
// is reported beside the errors: on a loaded machine it bounds how exactly
// the truth itself is known.
//   - ours: pauses from the events' X server time stamps (what the page
//     writes);
//   - arrival: pauses from when the interface thread got round to each event
//     (measured side by side on the same events), the naive way.
// It also times the page's work per event on the interface thread.
//
// The last line reads: RESULT events=.. median_err_ms=.. p99_err_ms=..
// max_err_ms=.. arrival_median_err_ms=.. arrival_p99_err_ms=..
// per_event_us_median=.. per_event_us_p99=.. round_trip_p99_ms=..

// Qt before Xlib, whose macros (Bool, Status, None) break Qt's headers.
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "benchsupport.h"
#include "context/mycontext.h"
#include "hooks/globalhooks.h"
#include "hooks/globalmouseevent.h"
#include "platform/platform.h"
#include "recorder/recorddialog.h"
#include "recorder/recorderwt.h"
#include "privatedesktop.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::Samples;

constexpr int kEvents = 400;

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char** argv)
{
    const auto desktop = PrivateDesktop::start("bench-recorder");
    if (!desktop)
        return 1;
    QApplication app(argc, argv);
    if (!desktop->installBackend())
        return 1;
    QTemporaryDir root;
    MyContext::initDataFolders(root.path(), root.path());

    auto page = std::make_unique<RecorderWT>();
    // The page's own handler, timed, with the moment each event reached the
    // interface thread noted beside it.
    QObject::disconnect(GlobalMouseEvent::instance(), &GlobalMouseEvent::mouseEvent, page.get(), nullptr);
    std::vector<Clock::time_point> arrivals;
    Samples perEventUs;
    GlobalMouseEvent::listen(MouseHook::Recorder, page.get(), [&](const QMouseEvent& event) {
        const Clock::time_point start = Clock::now();
        arrivals.push_back(start);
        page->on_mouseEvent(event);
        perEventUs.add(ms(Clock::now() - start) * 1000.0);
    });
    QTimer::singleShot(0, page.get(), [] {
        if (auto* dialog = qobject_cast<RecordDialog*>(QApplication::activeModalWidget()))
            dialog->ok();
    });
    page->onBeginRecordBtnClicked();
    if (!page->isRecording()) {
        std::fprintf(stderr, "bench-recorder: the recording did not start\n");
        return 1;
    }
    const QString file = QDir(MyContext::recorderFolder()).absoluteFilePath(page->scriptName(page->recordingRow()))
        + QStringLiteral("/default");

    // The interface thread's load.
    QTimer load;
    QObject::connect(&load, &QTimer::timeout, [] {
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 20) {
        }
    });
    load.start(50);

    std::vector<Clock::time_point> sent(kEvents);
    Samples roundTrip;
    bool injected = false;
    std::thread injector([&] {
        std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(desktop->display().constData()));
        if (display) {
            std::mt19937 random(7);
            std::uniform_int_distribution<int> gap(5, 60);
            // A settled start, so that the first measured gap is a gap.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            for (int i = 0; i < kEvents; ++i) {
                // The server stamps the event while it handles the request,
                // between the send and the end of the round trip: the middle
                // of the two is the true moment, within half the trip.
                const Clock::time_point before = Clock::now();
                XTestFakeMotionEvent(display.get(), 0, 100 + (i % 2) * 200, 100 + i % 300, CurrentTime);
                XSync(display.get(), False);
                const Clock::time_point after = Clock::now();
                sent[size_t(i)] = before + (after - before) / 2;
                roundTrip.add(ms(after - before));
                std::this_thread::sleep_for(std::chrono::milliseconds(gap(random)));
            }
            injected = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    injector.join();
    load.stop();
    page->onStopRecordBtnClicked();
    page.reset();
    removeMouseHook(MouseHook::Recorder);
    platform::install(nullptr);
    if (!injected) {
        std::fprintf(stderr, "bench-recorder: cannot open the display for injection\n");
        return 1;
    }

    QFile recorded(file);
    if (!recorded.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench-recorder: cannot read %s\n", qPrintable(file));
        return 1;
    }
    std::vector<int> pauses;
    const QRegularExpression pauseLine(QStringLiteral("^mSleep\\((-?\\d+)\\);$"));
    for (const QByteArray& line : recorded.readAll().split('\n')) {
        const QRegularExpressionMatch match = pauseLine.match(QString::fromUtf8(line));
        if (match.hasMatch())
            pauses.push_back(match.captured(1).toInt());
    }
    if (int(pauses.size()) != kEvents || int(arrivals.size()) != kEvents) {
        std::fprintf(stderr, "bench-recorder: %d events injected, %zu recorded, %zu arrived\n", kEvents,
                     pauses.size(), arrivals.size());
        return 1;
    }
    Samples error;
    Samples arrivalError;
    for (int i = 1; i < kEvents; ++i) {
        const double truth = ms(sent[size_t(i)] - sent[size_t(i - 1)]);
        error.add(std::fabs(pauses[size_t(i)] - truth));
        arrivalError.add(std::fabs(ms(arrivals[size_t(i)] - arrivals[size_t(i - 1)]) - truth));
    }
    std::printf("recorded pause against the true gap over %d events (interface busy 20 ms of every 50):\n",
                kEvents - 1);
    std::printf("  from the events' server times: median %.2f ms, p99 %.2f ms, max %.2f ms\n", error.median(),
                error.percentile(0.99), error.percentile(1.0));
    std::printf("  from arrival on the interface thread: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
                arrivalError.median(), arrivalError.percentile(0.99), arrivalError.percentile(1.0));
    std::printf("  injection round trip (the truth's own uncertainty is half of it): median %.2f ms, p99 %.2f ms\n",
                roundTrip.median(), roundTrip.percentile(0.99));
    std::printf("  interface-thread work per event: median %.1f us, p99 %.1f us\n", perEventUs.median(),
                perEventUs.percentile(0.99));
    std::printf("RESULT events=%d median_err_ms=%.2f p99_err_ms=%.2f max_err_ms=%.2f arrival_median_err_ms=%.2f "
                "arrival_p99_err_ms=%.2f per_event_us_median=%.1f per_event_us_p99=%.1f round_trip_p99_ms=%.2f\n",
                kEvents - 1, error.median(), error.percentile(0.99), error.percentile(1.0), arrivalError.median(),
                arrivalError.percentile(0.99), perEventUs.median(), perEventUs.percentile(0.99), roundTrip.percentile(0.99));
    return 0;
}
