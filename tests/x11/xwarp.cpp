#include "xwarp.h"

#include <X11/Xlib.h>

#include <memory>

bool warpPointer(int x, int y)
{
    struct Closer {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };
    const std::unique_ptr<Display, Closer> display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    XWarpPointer(display.get(), 0, DefaultRootWindow(display.get()), 0, 0, 0, 0, x, y);
    XSync(display.get(), False);
    return true;
}
