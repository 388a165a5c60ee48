// Qt before Xlib, whose macros (Bool, Status, None) break Qt's headers.
#include <QString>

#include "platform/x11/rawinputactivity.h"

#include "platform/x11/x11connection.h"
#include "platform/x11/x11errortrap.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace platform::x11 {

bool RawInputActivity::select(const X11Connection& connection, QString* whyNot)
{
    Display* display = connection.display();
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError)) {
        *whyNot = QStringLiteral("the X server has no XInput extension");
        return false;
    }
    int major = 2;
    int minor = 1;
    if (XIQueryVersion(display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 1)) {
        *whyNot = QStringLiteral("the X server's XInput is older than 2.1");
        return false;
    }
    X11ErrorTrap trap(connection);
    m_opcode = opcode;
    listen(connection, true);
    if (trap.failed()) {
        m_opcode = -1;
        *whyNot = QStringLiteral("the X server refused to send raw input events");
        return false;
    }
    return true;
}

void RawInputActivity::listen(const X11Connection& connection, bool on)
{
    if (!isSelected())
        return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on) {
        for (int type : {XI_RawKeyPress, XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease, XI_RawMotion})
            XISetMask(bits, type);
    }
    XIEventMask mask;
    mask.deviceid = XIAllDevices;
    mask.mask_len = sizeof bits;
    mask.mask = bits;
    XISelectEvents(connection.display(), connection.root(), &mask, 1);
}

bool RawInputActivity::take(Display* display)
{
    bool input = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.xcookie.type == GenericEvent && event.xcookie.extension == m_opcode)
            input = true;
    }
    return input;
}

} // namespace platform::x11
