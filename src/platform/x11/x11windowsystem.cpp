#include "platform/x11/x11windowsystem.h"

#include "platform/x11/buttonmessage.h"
#include "platform/x11/x11connection.h"
#include "platform/x11/x11errortrap.h"

#include <QByteArrayList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/x11/xproperty.h"
#include "platform/x11/xwindowtree.h"

#include <deque>
#include <memory>

namespace platform::x11 {

namespace {

// Bounds for walks through other programs' window trees, which may change
// (or be hostile) while they are walked.
constexpr int kMaxDepth = 64;
constexpr int kMaxVisited = 4096;

struct StringListFree {
    void operator()(char** list) const { XFreeStringList(list); }
};

} // namespace

X11WindowSystem::X11WindowSystem(std::unique_ptr<X11Connection> connection) : m_connection(std::move(connection))
{
    Display* display = m_connection->display();
    const char* names[] = {"WM_STATE",    "WM_NAME",       "WM_CLASS",           "_NET_WM_NAME",
                           "UTF8_STRING", "COMPOUND_TEXT", "_NET_FRAME_EXTENTS", "_TARNWICK_TIMESTAMP"};
    Atom atoms[8] = {};
    XInternAtoms(display, const_cast<char**>(names), 8, False, atoms);
    m_atoms = {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6], atoms[7]};

    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    m_clock = XCreateWindow(display, m_connection->root(), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                            CWEventMask, &attributes);
}

X11WindowSystem::~X11WindowSystem()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_clock)
        XDestroyWindow(m_connection->display(), m_clock);
}

bool X11WindowSystem::hasWmState(unsigned long window) const
{
    return XProperty::read(m_connection->display(), window, m_atoms.wmState, None, 64).exists();
}

unsigned long X11WindowSystem::clientOf(unsigned long rootChild) const
{
    // Breadth first, as a frame holds its client near the top.
    std::deque<Window> pending{rootChild};
    int visited = 0;
    while (!pending.empty() && visited++ < kMaxVisited) {
        const Window w = pending.front();
        pending.pop_front();
        if (hasWmState(w))
            return w;
        const XWindowTree tree = XWindowTree::query(m_connection->display(), w);
        for (unsigned i = 0; i < tree.count(); ++i)
            pending.push_back(tree.child(i));
    }
    return rootChild;
}

unsigned long X11WindowSystem::rootChildOf(unsigned long window) const
{
    Window w = window;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        const XWindowTree tree = XWindowTree::query(m_connection->display(), w);
        if (!tree.valid() || tree.parent() == None)
            return None;
        if (tree.parent() == m_connection->root())
            return w;
        w = tree.parent();
    }
    return None;
}

bool X11WindowSystem::isTopLevel(unsigned long window) const
{
    if (hasWmState(window))
        return true;
    const XWindowTree tree = XWindowTree::query(m_connection->display(), window);
    return tree.valid() && tree.parent() == m_connection->root();
}

unsigned long X11WindowSystem::deepestAt(unsigned long from, int rootX, int rootY) const
{
    Display* display = m_connection->display();
    Window w = from;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        int x = 0;
        int y = 0;
        Window child = None;
        if (!XTranslateCoordinates(display, m_connection->root(), w, rootX, rootY, &x, &y, &child) || !child)
            break;
        w = child;
    }
    return w;
}

bool X11WindowSystem::borderRect(unsigned long window, WinRect* rect) const
{
    Display* display = m_connection->display();
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    int x = 0;
    int y = 0;
    Window child = None;
    if (!XTranslateCoordinates(display, window, m_connection->root(), 0, 0, &x, &y, &child))
        return false;
    const int border = attributes.border_width;
    *rect = {x - border, y - border, x + attributes.width + border, y + attributes.height + border};
    return true;
}

bool X11WindowSystem::outerRect(unsigned long window, WinRect* rect) const
{
    if (window == m_connection->root()) {
        const QSize size = m_connection->rootSize();
        *rect = {0, 0, size.width(), size.height()};
        return true;
    }
    if (!borderRect(window, rect))
        return false;
    if (!isTopLevel(window))
        return true;
    const XProperty extents =
        XProperty::read(m_connection->display(), window, m_atoms.netFrameExtents, XA_CARDINAL, 16);
    const std::vector<unsigned long> sides = extents.values();
    if (sides.size() == 4) {
        rect->left -= int(sides[0]);
        rect->right += int(sides[1]);
        rect->top -= int(sides[2]);
        rect->bottom += int(sides[3]);
        return true;
    }
    const Window frame = rootChildOf(window);
    if (frame != None && frame != window) {
        WinRect frameRect;
        if (borderRect(frame, &frameRect))
            *rect = frameRect;
    }
    return true;
}

QString X11WindowSystem::titleOf(unsigned long window) const
{
    Display* display = m_connection->display();
    const XProperty netName = XProperty::read(display, window, m_atoms.netWmName, m_atoms.utf8String);
    if (netName.exists() && netName.format() == 8)
        return QString::fromUtf8(netName.bytes()).section(QChar(0), 0, 0);

    const XProperty name = XProperty::read(display, window, m_atoms.wmName);
    if (!name.exists() || name.format() != 8)
        return {};
    QByteArray raw = name.bytes();
    if (name.type() == XA_STRING)
        return QString::fromLatin1(raw).section(QChar(0), 0, 0);
    if (name.type() == m_atoms.utf8String)
        return QString::fromUtf8(raw).section(QChar(0), 0, 0);
    if (name.type() != m_atoms.compoundText)
        return {};
    XTextProperty text{reinterpret_cast<unsigned char*>(raw.data()), name.type(), 8,
                       static_cast<unsigned long>(raw.size())};
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &text, &list, &count) < Success || !list)
        return {};
    const std::unique_ptr<char*, StringListFree> owned(list);
    return count > 0 ? QString::fromUtf8(list[0]) : QString();
}

QString X11WindowSystem::classOf(unsigned long window) const
{
    const XProperty wmClass = XProperty::read(m_connection->display(), window, m_atoms.wmClass, XA_STRING, 4096);
    // Two NUL-terminated strings: the instance name, then the class.
    const QByteArrayList parts = wmClass.bytes().split('\0');
    return parts.size() >= 2 ? QString::fromLatin1(parts.at(1)) : QString();
}

unsigned long X11WindowSystem::serverTime()
{
    if (!m_clock)
        return CurrentTime;
    Display* display = m_connection->display();
    XEvent event;
    // Nothing else is selected here; what queued up (keymap notices) is dropped.
    while (XPending(display) > 0)
        XNextEvent(display, &event);
    unsigned char nothing = 0;
    XChangeProperty(display, m_clock, m_atoms.timestamp, XA_INTEGER, 8, PropModeAppend, &nothing, 0);
    XWindowEvent(display, m_clock, PropertyChangeMask, &event);
    return event.xproperty.time;
}

WindowHandle X11WindowSystem::windowFromPoint(int x, int y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Display* display = m_connection->display();
    const Window root = m_connection->root();
    int rx = 0;
    int ry = 0;
    Window top = None;
    if (!XTranslateCoordinates(display, root, root, x, y, &rx, &ry, &top) || !top)
        return root;

    // Below the client the deepest window counts; a point on the frame around
    // it (title bar, borders) means the client itself.
    const Window client = clientOf(top);
    Window w = top;
    bool throughClient = w == client;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        Window child = None;
        if (!XTranslateCoordinates(display, root, w, x, y, &rx, &ry, &child) || !child)
            break;
        w = child;
        throughClient = throughClient || w == client;
    }
    return throughClient ? w : client;
}

WindowHandle X11WindowSystem::parent(WindowHandle window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!window || window == m_connection->root() || hasWmState(window))
        return 0;
    const XWindowTree tree = XWindowTree::query(m_connection->display(), window);
    if (!tree.valid() || tree.parent() == None || tree.parent() == m_connection->root())
        return 0;
    return tree.parent();
}

QString X11WindowSystem::windowText(WindowHandle window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return window ? titleOf(window) : QString();
}

QString X11WindowSystem::className(WindowHandle window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return window ? classOf(window) : QString();
}

bool X11WindowSystem::windowRect(WindowHandle window, WinRect* rect)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    WinRect r;
    if (!window || !outerRect(window, &r))
        return false;
    if (rect)
        *rect = r;
    return true;
}

WindowHandle X11WindowSystem::findWindow(const QString& className, const QString& title)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const XWindowTree tree = XWindowTree::query(m_connection->display(), m_connection->root());
    // Top-most first.
    for (unsigned i = tree.count(); i-- > 0;) {
        const Window client = clientOf(tree.child(i));
        if (classOf(client) == className && titleOf(client) == title)
            return client;
    }
    return 0;
}

QSize X11WindowSystem::screenSize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connection->rootSize();
}

bool X11WindowSystem::postMessage(WindowHandle window, quint32 message, quint64 wParam, qint64 lParam)
{
    const std::vector<ButtonEventSpec> events = buttonEventsForMessage(message, wParam);
    if (events.empty() || !window)
        return false;

    std::lock_guard<std::mutex> lock(m_mutex);
    Display* display = m_connection->display();
    const Window root = m_connection->root();
    WinRect outer;
    if (!outerRect(window, &outer))
        return false;
    const QPoint offset = pointFromLParam(lParam);
    const int rootX = outer.left + offset.x();
    const int rootY = outer.top + offset.y();
    const Window target = deepestAt(window, rootX, rootY);
    int x = 0;
    int y = 0;
    Window child = None;
    if (!XTranslateCoordinates(display, root, target, rootX, rootY, &x, &y, &child))
        return false;

    // A real time stamp: toolkits measure double clicks with it, and a
    // constant one would turn every second single click into a double.
    const Time time = serverTime();
    X11ErrorTrap trap(*m_connection);
    for (const ButtonEventSpec& step : events) {
        XEvent event{};
        XButtonEvent& button = event.xbutton;
        button.type = step.press ? ButtonPress : ButtonRelease;
        button.display = display;
        button.window = target;
        button.root = root;
        button.subwindow = None;
        button.time = time;
        button.x = x;
        button.y = y;
        button.x_root = rootX;
        button.y_root = rootY;
        button.state = step.state;
        button.button = unsigned(step.button);
        button.same_screen = True;
        XSendEvent(display, target, True, step.press ? ButtonPressMask : ButtonReleaseMask, &event);
    }
    return !trap.failed();
}

} // namespace platform::x11
