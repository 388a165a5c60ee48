#pragma once

#include <QSharedMemory>
#include <QSystemSemaphore>

// Refuses a second running copy of the program. The names are shared with
// every copy: the semaphore "VOZAdu" serialises the check, the one-byte
// segment "aaa" marks a running copy for as long as it is held.
class SingleInstance {
public:
    SingleInstance();

    // True when this process now holds the mark; false when another copy runs.
    bool acquire();

private:
    QSystemSemaphore m_semaphore;
    QSharedMemory m_segment;
};
