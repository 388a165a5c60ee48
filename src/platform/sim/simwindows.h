#pragma once

#include "platform/windowsystem.h"

#include <map>
#include <mutex>
#include <vector>

namespace platform {

class SimClock;

// The simulated desktop's windows: a root covering the primary screen and a
// tree of windows under it, each with an outer rectangle in screen pixels,
// a title, a class name and a visibility. Siblings are stacked; a window made
// or raised later lies above its earlier siblings. Delivered window messages
// go to the log.
class SimWindows : public WindowSystem {
public:
    static constexpr WindowHandle kRootWindow = 1;

    explicit SimWindows(SimClock& clock, QSize screenSize);

    // A new visible window on top of its siblings; parent 0 makes a top-level
    // window. Returns 0 when the parent does not exist.
    WindowHandle addWindow(const WinRect& rect, const QString& title, const QString& className,
                           WindowHandle parent = 0);
    // Moves or resizes a window; its descendants move with its top-left corner.
    bool setWindowRect(WindowHandle window, const WinRect& rect);
    // Destroys a window and its descendants.
    bool closeWindow(WindowHandle window);
    bool setVisible(WindowHandle window, bool visible);
    // Puts a window above its siblings.
    bool raise(WindowHandle window);
    void setScreenSize(QSize size);

    WindowHandle windowFromPoint(int x, int y) override;
    WindowHandle parent(WindowHandle window) override;
    QString windowText(WindowHandle window) override;
    QString className(WindowHandle window) override;
    bool windowRect(WindowHandle window, WinRect* rect) override;
    WindowHandle findWindow(const QString& className, const QString& title) override;
    QSize screenSize() override;
    bool postMessage(WindowHandle window, quint32 message, quint64 wParam, qint64 lParam) override;

private:
    struct Window {
        WindowHandle parent = 0;
        WinRect rect;
        QString title;
        QString className;
        bool visible = true;
        std::vector<WindowHandle> children; // bottom to top
    };

    std::vector<WindowHandle>& siblingsOf(WindowHandle parent);
    void shift(WindowHandle window, int dx, int dy);
    void destroy(WindowHandle window);
    WindowHandle deepestAt(const std::vector<WindowHandle>& stack, int x, int y) const;

    SimClock& m_clock;
    mutable std::mutex m_mutex;
    QSize m_screenSize;
    std::map<WindowHandle, Window> m_windows;
    std::vector<WindowHandle> m_topLevel; // bottom to top
    WindowHandle m_nextHandle = 0x1000;
};

} // namespace platform
