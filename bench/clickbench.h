#pragma once

#include "platform/platform.h"
#include "support/probeprocess.h"

#include <QString>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

// What the clicking benchmarks share: the installed backend wrapped so that
// every injected button press is counted and time-stamped as it leaves the
// program, and the independent client that counts what arrives.
namespace clickbench {

using SteadyClock = std::chrono::steady_clock;

// Forwards everything to the real backend; notes the moment of each button
// press it injects.
class CountingPlatform : public platform::Platform {
public:
    explicit CountingPlatform(std::unique_ptr<platform::Platform> real);
    ~CountingPlatform() override;

    QString name() const override;
    platform::InputInjector& input() override;
    platform::InputObserver& observer() override;
    platform::KeyboardLayout& keyboardLayout() override;
    platform::WindowSystem& windows() override;
    platform::ScreenCapture& screen() override;
    platform::UiServices& ui() override;
    platform::Clock& clock() override;

    // Presses injected so far, and their moments, consumed.
    std::vector<SteadyClock::time_point> takePresses();

private:
    class CountingInjector;

    std::unique_ptr<platform::Platform> m_real;
    std::unique_ptr<CountingInjector> m_input;
};

// The independent client: a window over the given area of the screen.
class ClickProbe {
public:
    ClickProbe(const QString& geometry, bool each);

    bool ready() const { return m_ready; }
    // Waits until the client has counted at least target presses in all and
    // then seen none for a moment; the count it reached and when (on the
    // steady clock) it read the last one. Returns false when the presses
    // stopped short of the target for the wait limit.
    bool waitForCount(long long target, long long* count, SteadyClock::time_point* last);
    // With --each: the moments the client read each press, in order, taken.
    std::vector<SteadyClock::time_point> takePressTimes(int count);

private:
    testsupport::ProbeProcess m_process;
    bool m_ready = false;
};

// The mean of a series, in milliseconds (percentiles: benchsupport::Samples).
double mean(const std::vector<double>& values);

// |interval - nominal| for each interval between successive moments, in ms.
std::vector<double> periodErrorsMs(const std::vector<SteadyClock::time_point>& moments, double nominalMs);

// Runs a program to its end; false when it failed.
bool run(const QString& program, const QStringList& arguments);

// The desktop both clicking benchmarks run on: a private 1280x800 Xvfb, the
// real backend wrapped for counting and installed, and the probe over the
// whole screen with the pointer in its middle. Runs the registered benchmarks
// there, with *platform and *probe set meanwhile, and takes it all down
// again; false, with the reason on stderr, when it could not be set up. The
// program's debug lines are dropped, as when its output goes nowhere.
bool runOnPrivateDesktop(const char* program, int argc, char** argv, bool eachPress, CountingPlatform** platform,
                         ClickProbe** probe);

} // namespace clickbench
