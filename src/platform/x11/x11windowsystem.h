#pragma once

#include "platform/windowsystem.h"

#include <memory>
#include <mutex>

namespace platform::x11 {

class X11Connection;

// The desktop's windows on an X server, on a connection of its own.
//
// A window manager puts each application window (the client, which carries
// WM_STATE) into a frame of its own, a child of the root. Handles that this
// class gives out stop at the client: the frame and its decorations stand for
// the client they frame, so that climbing parent() from any window under a
// point ends at the application window, with or without a window manager.
class X11WindowSystem : public WindowSystem {
public:
    explicit X11WindowSystem(std::unique_ptr<X11Connection> connection);
    ~X11WindowSystem() override;

    WindowHandle windowFromPoint(int x, int y) override;
    WindowHandle parent(WindowHandle window) override;
    QString windowText(WindowHandle window) override;
    QString className(WindowHandle window) override;
    bool windowRect(WindowHandle window, WinRect* rect) override;
    WindowHandle findWindow(const QString& className, const QString& title) override;
    QSize screenSize() override;
    // Sends button events with XSendEvent to the deepest window under the
    // point. Toolkits that ignore synthetic events do not react.
    bool postMessage(WindowHandle window, quint32 message, quint64 wParam, qint64 lParam) override;

private:
    struct Atoms {
        unsigned long wmState = 0;
        unsigned long wmName = 0;
        unsigned long wmClass = 0;
        unsigned long netWmName = 0;
        unsigned long utf8String = 0;
        unsigned long compoundText = 0;
        unsigned long netFrameExtents = 0;
        unsigned long timestamp = 0;
    };

    bool hasWmState(unsigned long window) const;
    unsigned long clientOf(unsigned long rootChild) const;
    unsigned long rootChildOf(unsigned long window) const;
    bool isTopLevel(unsigned long window) const;
    unsigned long deepestAt(unsigned long from, int rootX, int rootY) const;
    bool borderRect(unsigned long window, WinRect* rect) const;
    bool outerRect(unsigned long window, WinRect* rect) const;
    QString titleOf(unsigned long window) const;
    QString classOf(unsigned long window) const;
    unsigned long serverTime();

    std::mutex m_mutex;
    std::unique_ptr<X11Connection> m_connection;
    Atoms m_atoms;
    // An unmapped window of ours whose property changes tell the server time.
    unsigned long m_clock = 0;
};

} // namespace platform::x11
