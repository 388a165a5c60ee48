#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// Every key and mouse event of the input actions goes through here, which
// injects it into the installed platform and remembers, per calling thread,
// the keys and buttons that thread pressed and has not released. Whatever
// ends a run (stop, script error, program exit) then releases them, so that
// no key or button stays down on the user's desktop.
class HeldInput {
public:
    // One held key (a virtual key) or button (its MOUSEEVENTF_*DOWN flag and,
    // for an extended button, its XBUTTON number).
    struct Item {
        bool isKey = false;
        int code = 0;
        qint32 data = 0;

        bool operator==(const Item& o) const { return isKey == o.isKey && code == o.code && data == o.data; }
    };

    static void mouseEvent(quint32 flags, int dx, int dy, qint32 data);
    // Sends the key with the platform's scan code for it.
    static void keyEvent(int vk, quint32 flags);
    // Types one character, given as its UTF-16 code units (two for a
    // surrogate pair), each pressed and released as a KEYEVENTF_UNICODE
    // event. All under one lock, so that a stop never falls between a press
    // and its release: nothing is left held.
    static void typeCharacter(const QString& units);

    // What the calling thread holds, in the order it pressed them.
    static std::vector<Item> heldByCurrentThread();

    // Releases what the calling thread holds, the last pressed first. Workers
    // call this when they end (see HeldInputGuard).
    static void releaseCurrentThread();
    // Releases what every thread holds, gives back the keys the platform
    // borrowed from the keyboard mapping and waits until the system has taken
    // both; for the end of the program, when workers still running are not
    // waited for.
    static void releaseAllThreads();
    // The same, then ends the process at once with the status, having flushed
    // the output, while no other thread may send input any more: for a stop
    // that cannot wait for the workers to come to an end.
    [[noreturn]] static void releaseAllThreadsAndExit(int status);
};
