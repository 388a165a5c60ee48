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
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (int type : {XI_RawKeyPress, XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease, XI_RawMotion})
        XISetMask(bits, type);
    XIEventMask mask;
    mask.deviceid = XIAllDevices;
    mask.mask_len = sizeof bits;
    mask.mask = bits;
    X11ErrorTrap trap(connection);
    XISelectEvents(display, connection.root(), &mask, 1);
    if (trap.failed()) {
        *whyNot = QStringLiteral("the X server refused to send raw input events");
        return false;
    }
    m_opcode = opcode;
    return true;
}

bool RawInputActivity::take(Display* display)
{
    bool input = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != m_opcode)
            continue;
        input = true;
        if (cookie->evtype != XI_RawKeyPress && cookie->evtype != XI_RawKeyRelease)
            continue;
        if (!XGetEventData(display, cookie))
            continue;
        const int keycode = static_cast<const XIRawEvent*>(cookie->data)->detail;
        if (keycode >= 0 && keycode < int(m_heldKeys.size()))
            m_heldKeys.set(size_t(keycode), cookie->evtype == XI_RawKeyPress);
        XFreeEventData(display, cookie);
    }
    return input;
}

} // namespace platform::x11
