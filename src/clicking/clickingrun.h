#pragma once

#include "clicking/clickingthread.h"

#include <QObject>
#include <QPointer>

#include <functional>

// The run of a clicking page: at most one worker at a time, started and
// stopped alike by the page's buttons and its hot-key. Whoever shows the
// page hears of it through started and ended (the shell hides its window to
// the tray while a run lasts).
class ClickingRun : public QObject {
    Q_OBJECT
public:
    explicit ClickingRun(QObject* parent = nullptr);
    // A run outliving its page (the program ending while clicking) is
    // stopped, and its worker waited for briefly, so that it does not go on
    // using the desktop while the program takes it down.
    ~ClickingRun() override;

    bool isRunning() const { return m_running; }
    ClickingThread* thread() const { return m_thread; }

    // Idle: says started, then starts the worker that makeWorker builds.
    // Running: stops the worker, which ends its pause at once and releases
    // what it holds, and says ended.
    void toggle(const std::function<ClickingThread*()>& makeWorker);

signals:
    void started();
    void ended();

private:
    bool m_running = false;
    QPointer<ClickingThread> m_thread;
};
