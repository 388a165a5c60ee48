#pragma once

#include "platform/sim/simdesktop.h"
#include "platform/stopsignal.h"

#include <functional>
#include <mutex>
#include <vector>

// A simulated desktop for the clicking workers. Its clock runs a callback
// after every sleep on the sleeping thread, so a test can stop a worker from
// inside its own loop after an exact number of cycles, without racing it.
// Its windows note every message a worker tries to post, delivered or not.
class WorkerDesktop : public platform::SimDesktop {
public:
    struct PostAttempt {
        platform::WindowHandle window;
        quint32 message;
    };

    WorkerDesktop()
        : m_clock(simClock(), *this)
        , m_windows(simWindows(), *this)
    {
    }

    platform::Clock& clock() override { return m_clock; }
    platform::WindowSystem& windows() override { return m_windows; }

    void setAfterSleep(std::function<void()> afterSleep)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_afterSleep = std::move(afterSleep);
    }

    std::vector<PostAttempt> postAttempts() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_postAttempts;
    }

private:
    class CallbackClock : public platform::Clock {
    public:
        CallbackClock(platform::SimClock& sim, WorkerDesktop& owner)
            : m_sim(sim)
            , m_owner(owner)
        {
        }
        void sleepMs(qint64 ms) override
        {
            m_sim.sleepMs(ms);
            m_owner.afterSleep();
        }
        void sleepMs(qint64 ms, platform::StopSignal& stop) override
        {
            m_sim.sleepMs(ms, stop);
            m_owner.afterSleep();
        }
        qint64 epochMs() override { return m_sim.epochMs(); }

    private:
        platform::SimClock& m_sim;
        WorkerDesktop& m_owner;
    };

    class NotingWindows : public platform::WindowSystem {
    public:
        NotingWindows(platform::SimWindows& sim, WorkerDesktop& owner)
            : m_sim(sim)
            , m_owner(owner)
        {
        }
        platform::WindowHandle windowFromPoint(int x, int y) override { return m_sim.windowFromPoint(x, y); }
        platform::WindowHandle parent(platform::WindowHandle w) override { return m_sim.parent(w); }
        QString windowText(platform::WindowHandle w) override { return m_sim.windowText(w); }
        QString className(platform::WindowHandle w) override { return m_sim.className(w); }
        bool windowRect(platform::WindowHandle w, platform::WinRect* rect) override
        {
            return m_sim.windowRect(w, rect);
        }
        platform::WindowHandle findWindow(const QString& className, const QString& title) override
        {
            return m_sim.findWindow(className, title);
        }
        QSize screenSize() override { return m_sim.screenSize(); }
        bool postMessage(platform::WindowHandle w, quint32 message, quint64 wParam, qint64 lParam) override
        {
            {
                std::lock_guard<std::mutex> lock(m_owner.m_mutex);
                m_owner.m_postAttempts.push_back({w, message});
            }
            return m_sim.postMessage(w, message, wParam, lParam);
        }

    private:
        platform::SimWindows& m_sim;
        WorkerDesktop& m_owner;
    };

    void afterSleep()
    {
        std::function<void()> callback;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            callback = m_afterSleep;
        }
        if (callback)
            callback();
    }

    mutable std::mutex m_mutex;
    std::function<void()> m_afterSleep;
    std::vector<PostAttempt> m_postAttempts;
    CallbackClock m_clock;
    NotingWindows m_windows;
};
