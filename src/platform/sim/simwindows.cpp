#include "platform/sim/simwindows.h"

#include "platform/sim/simclock.h"
#include "platform/winconst.h"

#include <algorithm>

namespace platform {

namespace {

bool contains(const WinRect& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool isButtonMessage(quint32 message)
{
    return (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) || message == WM_XBUTTONDOWN
        || message == WM_XBUTTONUP;
}

} // namespace

SimWindows::SimWindows(SimClock& clock, QSize screenSize)
    : m_clock(clock)
    , m_screenSize(screenSize)
{
}

WindowHandle SimWindows::addWindow(const WinRect& rect, const QString& title, const QString& className,
                                   WindowHandle parent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (parent != 0 && !m_windows.count(parent))
        return 0;
    const WindowHandle handle = m_nextHandle++;
    Window w;
    w.parent = parent;
    w.rect = rect;
    w.title = title;
    w.className = className;
    m_windows.emplace(handle, w);
    siblingsOf(parent).push_back(handle);
    return handle;
}

bool SimWindows::setWindowRect(WindowHandle window, const WinRect& rect)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return false;
    const int dx = rect.left - it->second.rect.left;
    const int dy = rect.top - it->second.rect.top;
    for (WindowHandle child : it->second.children)
        shift(child, dx, dy);
    it->second.rect = rect;
    return true;
}

bool SimWindows::closeWindow(WindowHandle window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return false;
    std::vector<WindowHandle>& siblings = siblingsOf(it->second.parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    destroy(window);
    return true;
}

bool SimWindows::setVisible(WindowHandle window, bool visible)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return false;
    it->second.visible = visible;
    return true;
}

bool SimWindows::raise(WindowHandle window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return false;
    std::vector<WindowHandle>& siblings = siblingsOf(it->second.parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    siblings.push_back(window);
    return true;
}

void SimWindows::setScreenSize(QSize size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_screenSize = size;
}

WindowHandle SimWindows::windowFromPoint(int x, int y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const WindowHandle hit = deepestAt(m_topLevel, x, y);
    return hit != 0 ? hit : kRootWindow;
}

WindowHandle SimWindows::parent(WindowHandle window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(window);
    return it == m_windows.end() ? 0 : it->second.parent;
}

QString SimWindows::windowText(WindowHandle window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(window);
    return it == m_windows.end() ? QString() : it->second.title;
}

QString SimWindows::className(WindowHandle window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(window);
    return it == m_windows.end() ? QString() : it->second.className;
}

bool SimWindows::windowRect(WindowHandle window, WinRect* rect)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (window == kRootWindow) {
        *rect = WinRect{0, 0, m_screenSize.width(), m_screenSize.height()};
        return true;
    }
    auto it = m_windows.find(window);
    if (it == m_windows.end())
        return false;
    *rect = it->second.rect;
    return true;
}

WindowHandle SimWindows::findWindow(const QString& className, const QString& title)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_topLevel.rbegin(); it != m_topLevel.rend(); ++it) {
        const Window& w = m_windows.at(*it);
        if (w.className == className && w.title == title)
            return *it;
    }
    return 0;
}

QSize SimWindows::screenSize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_screenSize;
}

bool SimWindows::postMessage(WindowHandle window, quint32 message, quint64 wParam, qint64 lParam)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_windows.count(window) || !isButtonMessage(message))
            return false;
    }
    m_clock.record(SimEvent::post(window, message, wParam, lParam));
    return true;
}

std::vector<WindowHandle>& SimWindows::siblingsOf(WindowHandle parent)
{
    return parent == 0 ? m_topLevel : m_windows.at(parent).children;
}

void SimWindows::shift(WindowHandle window, int dx, int dy)
{
    Window& w = m_windows.at(window);
    w.rect = WinRect{w.rect.left + dx, w.rect.top + dy, w.rect.right + dx, w.rect.bottom + dy};
    for (WindowHandle child : w.children)
        shift(child, dx, dy);
}

void SimWindows::destroy(WindowHandle window)
{
    const std::vector<WindowHandle> children = m_windows.at(window).children;
    for (WindowHandle child : children)
        destroy(child);
    m_windows.erase(window);
}

WindowHandle SimWindows::deepestAt(const std::vector<WindowHandle>& stack, int x, int y) const
{
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const Window& w = m_windows.at(*it);
        if (!w.visible || !contains(w.rect, x, y))
            continue;
        const WindowHandle inner = deepestAt(w.children, x, y);
        return inner != 0 ? inner : *it;
    }
    return 0;
}

} // namespace platform
