#pragma once

#include <QPoint>
#include <QtGlobal>

#include <vector>

// How a posted WM_*BUTTON* message becomes X button events. Pure, so that the
// unpacking can be tested without a display.
namespace platform::x11 {

// The X button event that a posted button message stands for.
struct ButtonEventSpec {
    int button = 0; // X button number
    bool press = false;
    unsigned state = 0; // X modifier and button mask, as X reports it: before the event

    bool operator==(const ButtonEventSpec& o) const
    {
        return button == o.button && press == o.press && state == o.state;
    }
};

// The button events a message stands for, in order: one press or release, or
// press, release, press, release for a double click. Empty for any other
// message. wParam carries the MK_* keys and buttons held.
std::vector<ButtonEventSpec> buttonEventsForMessage(quint32 message, quint64 wParam);

// The point packed into lParam: x in the low 16 bits, y in the next 16, both
// signed (a point left of or above the window is negative).
QPoint pointFromLParam(qint64 lParam);

} // namespace platform::x11
