#include "clicking/clickingrun.h"

namespace {

constexpr unsigned long kWorkerEndWaitMs = 2000;

} // namespace

ClickingRun::ClickingRun(QObject* parent)
    : QObject(parent)
{
}

ClickingRun::~ClickingRun()
{
    if (m_thread) {
        m_thread->setRunning(false);
        m_thread->wait(kWorkerEndWaitMs);
    }
}

void ClickingRun::toggle(const std::function<ClickingThread*()>& makeWorker)
{
    if (!m_running) {
        emit started();
        ClickingThread* worker = makeWorker();
        m_thread = worker;
        connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        worker->start(QThread::InheritPriority);
        m_running = true;
        return;
    }
    if (m_thread)
        m_thread->setRunning(false);
    m_running = false;
    emit ended();
}
