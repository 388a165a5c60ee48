#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

namespace testsupport {

// A killed copy of the program leaves its running mark and the start-up
// semaphore in the kernel. Their keys come from files in the copy's
// temporary folder, which goes with the test, so no later start could
// reclaim them: the test removes them itself. The toolkit derives each key
// with ftok(file, 'Q').
inline void removeIpcLeftovers(const QString& folder)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        const key_t key = ::ftok(QFile::encodeName(file.absoluteFilePath()).constData(), 'Q');
        if (key == -1)
            continue;
        const int segment = ::shmget(key, 0, 0);
        if (segment != -1)
            ::shmctl(segment, IPC_RMID, nullptr);
        const int semaphore = ::semget(key, 0, 0);
        if (semaphore != -1)
            ::semctl(semaphore, 0, IPC_RMID);
    }
}

} // namespace testsupport
