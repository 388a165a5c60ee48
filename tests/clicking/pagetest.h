#pragma once

#include "platform/sim/simdesktop.h"
#include "platform/winconst.h"
#include "support/hookfeed.h"
#include "support/notices.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "support/waits.h"
#include "support/winmodeguard.h"
#include "widgets/mydialog.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The clicking pages on a simulated desktop whose pauses take real time, so
// that a worker started by a page clicks at a human pace while the test
// looks on. The pages' threads are waited for before the desktop goes.
class PageTest : public testsupport::SimDesktopTest {
protected:
    static constexpr int kF8 = 0x77;
    static constexpr int kF9 = 0x78;

    PageTest() { sim().simClock().setPaced(true); }
    ~PageTest() override
    {
        closeNotices();
        for (const QPointer<QThread>& thread : m_threads) {
            if (thread)
                thread->wait();
        }
    }

    // The worker a page started; waited for at the end of the test.
    void track(QThread* thread) { m_threads.push_back(thread); }

    // Whether the worker has ended and deleted itself, as a finished worker
    // does once the event loop runs.
    static bool endsAndGoes(const QPointer<QThread>& thread)
    {
        return testsupport::waitUntil([&thread] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return thread.isNull();
        });
    }

    // A press and release of a key as the desktop reports it, delivered to
    // the installed hooks.
    void pressKey(int vk)
    {
        testsupport::feedKey(sim(), platform::WM_KEYDOWN, vk);
        testsupport::feedKey(sim(), platform::WM_KEYUP, vk);
        testsupport::deliverFed();
    }

    static QStringList notices(const QWidget* owner) { return testsupport::shownNotices(owner); }
    static void closeNotices() { testsupport::closeNotices(); }

    // Runs action once the next modal loop is up; a modal loop the test
    // never ends is closed after the wait limit, so that a failing test fails
    // instead of hanging.
    static void whenModal(QObject* context, const std::function<void(QWidget*)>& action)
    {
        QTimer::singleShot(0, context, [action] { action(QApplication::activeModalWidget()); });
        QTimer::singleShot(testsupport::kWaitMs, context, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    // Pointer moves to each point and a left release at the last, delivered
    // from the event loop (of a modal pick, once it runs).
    void dragThenRelease(const std::vector<QPoint>& points)
    {
        for (const QPoint& p : points)
            testsupport::feedMouse(sim(), platform::WM_MOUSEMOVE, p.x(), p.y());
        testsupport::feedMouse(sim(), platform::WM_LBUTTONUP, points.back().x(), points.back().y());
    }

    std::vector<platform::SimEvent> entries(platform::SimEvent::Kind kind) { return sim().log().entries(kind); }

    testsupport::WinModeGuard m_winModeGuard;
    testsupport::HookGuard m_hookGuard;

private:
    std::vector<QPointer<QThread>> m_threads;
};
