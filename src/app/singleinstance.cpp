#include "app/singleinstance.h"

#include <QDebug>

SingleInstance::SingleInstance()
    : m_semaphore(QStringLiteral("VOZAdu"), 1, QSystemSemaphore::Open)
    , m_segment(QStringLiteral("aaa"))
{
}

bool SingleInstance::acquire()
{
    m_semaphore.acquire();
    // A copy that ended without its destructors (a kill, a crash, the
    // immediate close) leaves its segment behind on Linux. Attaching to it and
    // detaching again removes it when no process is attached any more; a live
    // copy stays attached, so its segment survives and the creation fails.
    // The second round covers a leftover whose key file had gone: creating
    // writes the key file anew, after which the leftover can be attached.
    bool created = false;
    for (int round = 0; round < 2 && !created; ++round) {
        if (m_segment.attach())
            m_segment.detach();
        created = m_segment.create(1, QSharedMemory::ReadWrite);
    }
    if (!created)
        qDebug() << "single instance:" << m_segment.errorString();
    m_semaphore.release();
    return created;
}
