#pragma once

#include "platform/wintypes.h"

#include <QSize>
#include <QString>

namespace platform {

// Queries of the desktop's windows and window messages to them. A top-level
// window is the application's own window (the one a window manager frames),
// and its rectangle is the outer one, frame included.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // The deepest window under a screen point; the desktop's root when none.
    virtual WindowHandle windowFromPoint(int x, int y) = 0;
    // The enclosing window, or 0 for a top-level window and the root.
    virtual WindowHandle parent(WindowHandle window) = 0;
    virtual QString windowText(WindowHandle window) = 0;
    virtual QString className(WindowHandle window) = 0;
    // False when the window does not exist (any more).
    virtual bool windowRect(WindowHandle window, WinRect* rect) = 0;
    // The first top-level window whose class name and title both match exactly.
    virtual WindowHandle findWindow(const QString& className, const QString& title) = 0;
    // Size of the primary screen in pixels.
    virtual QSize screenSize() = 0;

    // Delivers a WM_*BUTTON* message to a window without touching the pointer.
    // lParam packs the point as (y << 16) | x, relative to the window's outer
    // rectangle. False when the window is gone or the message is not a button.
    virtual bool postMessage(WindowHandle window, quint32 message, quint64 wParam, qint64 lParam) = 0;
};

} // namespace platform
