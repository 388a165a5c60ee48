#include "targeting/coordmapping.h"

#include "platform/platform.h"
#include "targeting/runcontext.h"

#include <QDebug>

namespace {

// The run target's rectangle in window mode; false (logged) when none can be
// read and the caller must treat its point as a screen point.
bool runTargetRect(platform::WinRect* rect)
{
    const platform::WindowHandle target = currentRunContext().window;
    if (target != 0 && platform::current().windows().windowRect(target, rect))
        return true;
    qWarning().nospace() << "target window " << target
                         << " has no readable rectangle; using screen coordinates";
    return false;
}

} // namespace

QPoint mapToScreen(int x, int y)
{
    if (!currentRunContext().isWindowMode())
        return QPoint(x, y);
    qDebug() << "winmode not global==============================";
    platform::WinRect rect;
    if (!runTargetRect(&rect))
        return QPoint(x, y);
    const QPoint real(rect.left + x, rect.top + y);
    qDebug().nospace() << "rect x:" << rect.left << ",rect y:" << rect.top << ",realX:" << real.x()
                       << ",realY:" << real.y() << ",x:" << x << ",y:" << y;
    return real;
}

QPoint mapToScript(int x, int y)
{
    if (!currentRunContext().isWindowMode())
        return QPoint(x, y);
    platform::WinRect rect;
    if (!runTargetRect(&rect))
        return QPoint(x, y);
    return QPoint(x - rect.left, y - rect.top);
}

QPoint mapFromScreen(int x, int y, platform::WindowHandle window)
{
    platform::WinRect rect;
    if (!platform::current().windows().windowRect(window, &rect)) {
        qWarning().nospace() << "window " << window << " has no readable rectangle; keeping screen point";
        return QPoint(x, y);
    }
    const auto clampTo = [](int v, int low, int high) {
        if (v < low)
            return 0;
        if (v > high)
            return high - low;
        return v - low;
    };
    return QPoint(clampTo(x, rect.left, rect.right), clampTo(y, rect.top, rect.bottom));
}

platform::WinRect captureArea()
{
    if (currentRunContext().isWindowMode()) {
        platform::WinRect rect;
        if (runTargetRect(&rect))
            return rect;
    }
    const QSize screen = platform::current().windows().screenSize();
    return platform::WinRect{0, 0, screen.width(), screen.height()};
}
