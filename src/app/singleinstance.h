#pragma once

#include <QString>

// Refuses a second running copy of the program for the same user on the same
// display. The mark is a lock on a file in the user's run-time folder: the
// kernel lets go of it when the holder ends, whatever way it ends, so a copy
// that was killed or crashed never blocks the next start, and a copy on
// another display (another login) is no copy of this one.
class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the mark, and when the mark cannot be
    // made at all (logged: a missing guard must not keep the program from
    // starting); false when another copy holds it.
    bool acquire();

    // The lock file for this user and display.
    static QString lockPath();

private:
    int m_fd = -1;
};
