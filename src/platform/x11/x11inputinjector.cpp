#include "platform/x11/x11inputinjector.h"

#include "platform/winconst.h"
#include "platform/x11/charkeysym.h"
#include "platform/x11/mousesteps.h"
#include "platform/x11/vkkeysym.h"
#include "platform/x11/x11connection.h"

#include <QLoggingCategory>

#include "platform/x11/x11keymap.h"

#include <X11/XKBlib.h>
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

bool isDown(const char (&keys)[32], int keycode)
{
    return keys[keycode / 8] & (1 << (keycode % 8));
}
} // namespace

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

void X11InputInjector::keybdEvent(int vk, int scan, quint32 flags)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool down = !(flags & KEYEVENTF_KEYUP);
    if (flags & KEYEVENTF_UNICODE) {
        unicodeEvent(lock, quint16(scan), down);
        return;
    }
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

void X11InputInjector::unicodeEvent(std::unique_lock<std::mutex>& lock, quint16 unit, bool down)
{
    const UnicodeKeyJoiner::Character c = m_joiner.take(unit, down);
    if (!c.codePoint)
        return;
    if (!c.down) {
        if (m_typing && m_typing->codePoint == c.codePoint)
            releaseCharacter();
        return;
    }
    // One character at a time: the one still down comes up first, putting
    // back what it set aside.
    if (m_typing)
        releaseCharacter();
    pressCharacter(lock, c.codePoint);
}

void X11InputInjector::pressCharacter(std::unique_lock<std::mutex>& lock, char32_t codePoint)
{
    const std::vector<quint32> keysyms = keysymsForCharacter(codePoint);
    if (keysyms.empty()) {
        qCDebug(lcInject, "U+%04X has nothing to type", unsigned(codePoint));
        return;
    }
    m_keymap->refreshIfChanged();
    Display* display = m_connection->display();
    TypedCharacter typed;
    typed.codePoint = codePoint;

    char keys[32] = {};
    XQueryKeymap(display, keys);
    std::vector<unsigned> lifted;
    for (int keycode = 8; keycode < 256; ++keycode) {
        if (isDown(keys, keycode) && m_keymap->isHeldModifier(KeyCode(keycode))) {
            XTestFakeKeyEvent(display, unsigned(keycode), False, CurrentTime);
            lifted.push_back(unsigned(keycode));
        }
    }
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        qCWarning(lcInject, "the X server did not say which modifiers are in effect");
    if (state.locked_mods & LockMask) {
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
        typed.capsLocked = true;
    }
    // A key held on another keyboard stays down whatever injection sends;
    // pressing it again afterwards would leave it down once the user lets
    // go. Only the keys that did come up are put back.
    if (!lifted.empty()) {
        XQueryKeymap(display, keys);
        for (unsigned keycode : lifted) {
            if (!isDown(keys, int(keycode)))
                typed.setAside.push_back(keycode);
        }
    }
    // The modifiers that stay in effect are those injection cannot lift;
    // the key is chosen to type the character under them.
    const unsigned inEffect = state.mods & ~unsigned(LockMask);
    for (quint32 keysym : keysyms) {
        const X11Keymap::Place place = m_keymap->placeFor(keysym, state.group, inEffect);
        if (place.keycode) {
            typed.keycode = place.keycode;
            typed.levelKeys.assign(place.hold.begin(), place.hold.end());
            break;
        }
    }
    if (!typed.keycode)
        typed.keycode = borrowKeycode(lock, keysyms.front());
    // Another thread may have typed while this one waited for a keycode.
    if (m_typing)
        releaseCharacter();
    m_typing = typed;
    if (!typed.keycode) {
        qCWarning(lcInject, "no key and no spare keycode for U+%04X; it is not typed", unsigned(codePoint));
        releaseCharacter();
        return;
    }
    for (unsigned keycode : typed.levelKeys)
        XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, typed.keycode, True, CurrentTime);
    m_keymap->setKeyDown(KeyCode(typed.keycode), true);
    XFlush(display);
}

void X11InputInjector::releaseCharacter()
{
    const TypedCharacter typed = *m_typing;
    m_typing.reset();
    Display* display = m_connection->display();
    if (typed.keycode) {
        XTestFakeKeyEvent(display, typed.keycode, False, CurrentTime);
        if (m_keymap->setKeyDown(KeyCode(typed.keycode), false))
            m_keyReleased.notify_all();
    }
    for (auto it = typed.levelKeys.rbegin(); it != typed.levelKeys.rend(); ++it)
        XTestFakeKeyEvent(display, *it, False, CurrentTime);
    if (typed.capsLocked)
        XkbLockModifiers(display, XkbUseCoreKbd, LockMask, LockMask);
    for (unsigned keycode : typed.setAside)
        XTestFakeKeyEvent(display, keycode, True, CurrentTime);
    // Text goes no faster than the server takes it, so that the keymap
    // changes of the characters to come stay behind this one's events.
    XSync(display, False);
}

unsigned X11InputInjector::borrowKeycode(std::unique_lock<std::mutex>& lock, quint32 keysym)
{
    for (;;) {
        if (const KeyCode keycode = m_keymap->spareFor(keysym))
            return keycode;
        // Every spare keycode carries a character that the program reading
        // the keys may not have looked up yet: rather than bind one over,
        // wait until one has been up long enough to be given back.
        const X11Keymap::Clock::time_point due = m_keymap->giveBackIdle(kIdleBeforeGivingBack);
        if (const KeyCode keycode = m_keymap->spareFor(keysym))
            return keycode;
        if (due == X11Keymap::Clock::time_point::max() || m_ending)
            return 0;
        qCDebug(lcInject, "every spare keycode is in use; waiting for one to be given back");
        m_keyReleased.wait_until(lock, due);
        m_keymap->refreshIfChanged();
    }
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
