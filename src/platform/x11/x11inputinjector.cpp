#include "platform/x11/x11inputinjector.h"

#include "platform/winconst.h"
#include "platform/x11/mousesteps.h"
#include "platform/x11/vkkeysym.h"
#include "platform/x11/x11connection.h"

#include <QLoggingCategory>

#include "platform/x11/x11keymap.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace platform::x11 {

namespace {
Q_LOGGING_CATEGORY(lcInject, "tarnwick.x11.inject")

// How long a borrowed keycode stays bound after its key came up: long
// enough for the client with the focus to have read the release before the
// keycode is emptied, short enough that the spare keycodes, which other
// programs borrow too, are not kept from them.
constexpr std::chrono::milliseconds kIdleBeforeGivingBack{500};
}

X11InputInjector::X11InputInjector(std::unique_ptr<X11Connection> connection)
    : m_connection(std::move(connection)), m_keymap(std::make_unique<X11Keymap>(m_connection->display()))
{
    // Injection goes on while another client grabs the server.
    XTestGrabControl(m_connection->display(), True);
    m_givingBack = std::thread([this] { giveBackIdleKeycodes(); });
}

X11InputInjector::~X11InputInjector()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_keyReleased.notify_all();
    m_givingBack.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keymap.reset();
}

void X11InputInjector::giveBackIdleKeycodes()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_ending) {
        const X11Keymap::Clock::time_point next = m_keymap->giveBackIdle(kIdleBeforeGivingBack);
        if (next == X11Keymap::Clock::time_point::max())
            m_keyReleased.wait(lock);
        else
            m_keyReleased.wait_until(lock, next);
    }
}

void X11InputInjector::mouseEvent(quint32 flags, int dx, int dy, qint32 data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Display* display = m_connection->display();
    const bool needsScreen = (flags & MOUSEEVENTF_MOVE) && (flags & MOUSEEVENTF_ABSOLUTE);
    const QSize screen = needsScreen ? m_connection->rootSize() : QSize();
    for (const MouseStep& step : mouseSteps(flags, dx, dy, data, screen)) {
        switch (step.kind) {
        case MouseStep::MoveTo:
            XTestFakeMotionEvent(display, m_connection->screen(), step.x, step.y, CurrentTime);
            break;
        case MouseStep::MoveBy:
            XTestFakeRelativeMotionEvent(display, step.x, step.y, CurrentTime);
            break;
        case MouseStep::Button:
            XTestFakeButtonEvent(display, unsigned(step.button), step.press ? True : False, CurrentTime);
            break;
        }
    }
    // One flush for all the steps of the event: a click reaches the server
    // in one write instead of one per press and per release, in the same
    // order; continuous clicking measured a quarter faster for it.
    XFlush(display);
}

unsigned X11InputInjector::keycodeForVirtualKey(int vk, bool mayBorrow)
{
    m_keymap->refreshIfChanged();
    const std::vector<quint32> keysyms = keysymsForVirtualKey(vk);
    for (quint32 keysym : keysyms) {
        if (const KeyCode keycode = m_keymap->keycodeFor(keysym))
            return keycode;
    }
    if (mayBorrow && !keysyms.empty())
        return m_keymap->keycodeOrBinding(keysyms.front());
    return 0;
}

void X11InputInjector::keybdEvent(int vk, int, quint32 flags)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool down = !(flags & KEYEVENTF_KEYUP);
    // A key that is down goes up (or repeats) on the keycode it went down
    // on: the layout may have changed since, and the key's keysym may now
    // be on another keycode, which would leave this one down for good.
    const auto pressed = m_pressed.find(vk);
    const unsigned keycode = pressed != m_pressed.end() ? pressed->second : keycodeForVirtualKey(vk, down);
    if (!keycode) {
        qCDebug(lcInject, "virtual key %d has no key on this keyboard", vk);
        return;
    }
    if (down)
        m_pressed.emplace(vk, keycode);
    else if (pressed != m_pressed.end())
        m_pressed.erase(pressed);
    Display* display = m_connection->display();
    XTestFakeKeyEvent(display, keycode, down ? True : False, CurrentTime);
    XFlush(display);
    if (m_keymap->setKeyDown(KeyCode(keycode), down) && !down)
        m_keyReleased.notify_all();
}

int X11InputInjector::scanCode(int vk)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const unsigned keycode = keycodeForVirtualKey(vk, false);
    return keycode ? int(keycode) - 8 : 0;
}

void X11InputInjector::setCursorPos(int x, int y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Display* display = m_connection->display();
    XTestFakeMotionEvent(display, m_connection->screen(), x, y, CurrentTime);
    XFlush(display);
}

void X11InputInjector::giveBackBorrowedKeys()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keymap->giveBackAll();
}

void X11InputInjector::sync()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    XSync(m_connection->display(), False);
}

QPoint X11InputInjector::cursorPos()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Window root = None;
    Window child = None;
    int rootX = 0;
    int rootY = 0;
    int winX = 0;
    int winY = 0;
    unsigned mask = 0;
    XQueryPointer(m_connection->display(), m_connection->root(), &root, &child, &rootX, &rootY, &winX, &winY,
                  &mask);
    return QPoint(rootX, rootY);
}

} // namespace platform::x11
