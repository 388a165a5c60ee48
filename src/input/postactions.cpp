#include "input/postactions.h"

#include "platform/platform.h"
#include "platform/winconst.h"

using namespace platform;

namespace {

qint64 packPoint(int x, int y)
{
    return qint64((quint32(quint16(y)) << 16) | quint16(x));
}

bool post(WindowHandle window, quint32 message, quint64 keys, int x, int y)
{
    return current().windows().postMessage(window, message, keys, packPoint(x, y));
}

bool postPair(WindowHandle window, quint32 down, quint32 up, quint64 keys, int x, int y)
{
    const bool pressed = post(window, down, keys, x, y);
    const bool released = post(window, up, keys, x, y);
    return pressed && released;
}

} // namespace

bool postLeftClick(int x, int y, WindowHandle window)
{
    return postPair(window, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, x, y);
}

bool postLeftDoubleClick(int x, int y, WindowHandle window)
{
    return post(window, WM_LBUTTONDBLCLK, MK_LBUTTON, x, y);
}

bool postRightClick(int x, int y, WindowHandle window)
{
    return postPair(window, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, x, y);
}

bool postRightDoubleClick(int x, int y, WindowHandle window)
{
    return post(window, WM_RBUTTONDBLCLK, MK_RBUTTON, x, y);
}

bool postMiddleClick(int x, int y, WindowHandle window)
{
    return postPair(window, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, x, y);
}

bool postMiddleDoubleClick(int x, int y, WindowHandle window)
{
    return post(window, WM_MBUTTONDBLCLK, MK_MBUTTON, x, y);
}
