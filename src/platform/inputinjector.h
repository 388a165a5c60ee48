#pragma once

#include <QPoint>
#include <QtGlobal>

namespace platform {

// Synthesises system-wide pointer and keyboard input. Safe to call from any
// thread; events reach the system in the order of the calls of one thread.
class InputInjector {
public:
    virtual ~InputInjector() = default;

    // One mouse event in the MOUSEEVENTF_* vocabulary. With ABSOLUTE, dx and
    // dy are normalised to 0..65536 across the primary screen; with MOVE the
    // pointer goes there, otherwise buttons act where the pointer already is.
    // data carries the wheel delta (multiples of WHEEL_DELTA) or XBUTTON1/2.
    virtual void mouseEvent(quint32 flags, int dx, int dy, qint32 data) = 0;

    // One key event in the KEYEVENTF_* vocabulary for a virtual key. With
    // KEYEVENTF_UNICODE, vk is 0 and scan is a UTF-16 code unit: its press
    // and release type that character, whatever the layout, with the
    // modifiers the user holds or has locked left out of it. A character
    // beyond the basic plane is the press and release of its high surrogate
    // followed by those of its low one, and is typed on the low one.
    virtual void keybdEvent(int vk, int scan, quint32 flags) = 0;

    // The hardware scan code of a virtual key, 0 when it has none.
    virtual int scanCode(int vk) = 0;

    virtual void setCursorPos(int x, int y) = 0;
    virtual QPoint cursorPos() = 0;

    // Returns once the system has taken every event sent before. A process
    // about to end at once calls it: what is still on its way when the
    // connection closes may be dropped.
    virtual void sync() = 0;

    // Gives back at once what the backend took from the keyboard's mapping
    // to type keys the layout lacks (keycodes bound to their symbols), which
    // it otherwise gives back a while after their keys come up. For a process
    // about to end, which may not close its connection; a later key borrows
    // again.
    virtual void giveBackBorrowedKeys() = 0;
};

} // namespace platform
