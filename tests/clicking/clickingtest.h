#pragma once

#include "context/mycontext.h"
#include "platform/platform.h"
#include "platform/sim/simevent.h"
#include "support/logcapture.h"
#include "support/qtprinters.h"
#include "support/screenguard.h"
#include "support/waits.h"
#include "support/winmodeguard.h"
#include "workerdesktop.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// The clicking workers on a fresh 1920 x 1080 simulated desktop in
// whole-screen run mode, with the debug log captured.
class ClickingTest : public ::testing::Test {
protected:
    // A worker that never meets its test's condition is stopped after this
    // many sleeps, so that a failing test fails instead of hanging.
    static constexpr int kSleepCap = 100000;

    ClickingTest()
    {
        auto desktop = std::make_unique<WorkerDesktop>();
        m_desktop = desktop.get();
        m_previous = platform::install(std::move(desktop));
        MyContext::setScreenClass(1920, 1080, 96.0);
    }
    ~ClickingTest() override { platform::install(std::move(m_previous)); }

    WorkerDesktop& desktop() { return *m_desktop; }

    std::vector<platform::SimEvent> entries(platform::SimEvent::Kind kind)
    {
        return m_desktop->log().entries(kind);
    }
    int count(platform::SimEvent::Kind kind) { return int(entries(kind).size()); }

    // Everything the worker did except sleeping, in order.
    std::vector<platform::SimEvent> actions()
    {
        std::vector<platform::SimEvent> result;
        for (const platform::SimEvent& e : m_desktop->log().entries()) {
            if (e.kind != platform::SimEvent::Kind::Sleep)
                result.push_back(e);
        }
        return result;
    }

    // Places the pointer without leaving a trace in the log.
    void placePointer(int x, int y)
    {
        m_desktop->input().setCursorPos(x, y);
        m_desktop->log().clear();
    }

    // Starts the worker and stops it from inside its own sleep as soon as
    // done() holds there; returns whether it then ended.
    template <class Worker>
    bool runUntil(Worker& worker, const std::function<bool()>& done)
    {
        std::atomic<int> sleeps{0};
        m_desktop->setAfterSleep([&] {
            if (done() || ++sleeps > kSleepCap)
                worker.setRunning(false);
        });
        worker.start();
        const bool ended = worker.wait(testsupport::kWaitMs);
        EXPECT_LE(sleeps.load(), kSleepCap) << "the condition never held";
        if (!ended) {
            worker.setRunning(false);
            worker.wait();
        }
        m_desktop->setAfterSleep(nullptr);
        return ended;
    }

    // Starts the worker and stops it at once from this thread, which may be
    // before or after its loop begins; returns whether it then ended.
    template <class Worker>
    bool startAndStop(Worker& worker)
    {
        std::atomic<bool> givenUp{false};
        m_desktop->setAfterSleep([&] {
            if (givenUp)
                worker.setRunning(false);
        });
        worker.start();
        worker.setRunning(false);
        const bool ended = worker.wait(testsupport::kWaitMs);
        givenUp = true;
        worker.wait();
        m_desktop->setAfterSleep(nullptr);
        return ended;
    }

    // Runs the worker for exactly this many sleeps of its own.
    template <class Worker>
    bool runSleeps(Worker& worker, int sleeps)
    {
        return runUntil(worker, [this, sleeps] { return count(platform::SimEvent::Kind::Sleep) >= sleeps; });
    }

    testsupport::ScreenGuard m_screenGuard;
    testsupport::WinModeGuard m_modeGuard;
    testsupport::LogCapture m_log;

private:
    WorkerDesktop* m_desktop = nullptr;
    std::unique_ptr<platform::Platform> m_previous;
};
