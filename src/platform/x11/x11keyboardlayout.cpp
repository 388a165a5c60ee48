// Qt before Xlib, whose macros (Bool, Status, None) break Qt's headers.
#include <QLoggingCategory>

#include "platform/x11/x11keyboardlayout.h"

#include "platform/winconst.h"
#include "platform/x11/x11connection.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

namespace platform::x11 {

namespace {

Q_LOGGING_CATEGORY(lcLayout, "tarnwick.x11.layout")

bool isDeadKeysym(quint32 keysym)
{
    return keysym >= XK_dead_grave && keysym <= 0xFE93;
}

} // namespace

void X11KeyboardLayout::XkbFree::operator()(_XkbDesc* desc) const
{
    XkbFreeKeyboard(desc, XkbAllComponentsMask, True);
}

std::unique_ptr<X11KeyboardLayout> X11KeyboardLayout::open(const QByteArray& displayName, QString* whyNot)
{
    std::unique_ptr<X11Connection> connection = X11Connection::open(displayName, whyNot);
    if (!connection)
        return nullptr;
    Display* display = connection->display();
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        if (whyNot)
            *whyNot = QStringLiteral("the X server has no XKEYBOARD extension, so key layouts cannot be read");
        return nullptr;
    }
    const unsigned long mapMask = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
    XkbSelectEvents(display, XkbUseCoreKbd, mapMask, mapMask);
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
    std::unique_ptr<X11KeyboardLayout> layout(new X11KeyboardLayout(std::move(connection), eventBase));
    std::lock_guard<std::mutex> lock(layout->m_mutex);
    layout->load();
    return layout;
}

X11KeyboardLayout::X11KeyboardLayout(std::unique_ptr<X11Connection> connection, int xkbEventBase)
    : m_connection(std::move(connection)), m_xkbEventBase(xkbEventBase),
      m_keycodes(std::make_shared<const KeycodeTable>())
{
}

X11KeyboardLayout::~X11KeyboardLayout() = default;

void X11KeyboardLayout::load()
{
    Display* display = m_connection->display();
    m_xkb.reset(XkbGetMap(display, XkbAllClientInfoMask, XkbUseCoreKbd));
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success)
        m_group = state.group;
    auto table = std::make_shared<KeycodeTable>();
    if (!m_xkb || !m_xkb->map) {
        qCWarning(lcLayout, "the X server sent no keyboard map; keys are not named");
        m_keycodes = table;
        return;
    }
    for (int keycode = m_xkb->min_key_code; keycode <= m_xkb->max_key_code && keycode < 256; ++keycode)
        (*table)[keycode] = keycodeEntry(keycode, symAt(keycode, m_group, 0), symAt(keycode, m_group, 1));
    m_keycodes = table;
    m_numLockMask = modifierOf(XK_Num_Lock);
    m_levelThreeMask = modifierOf(XK_ISO_Level3_Shift);
}

void X11KeyboardLayout::refreshIfChanged()
{
    Display* display = m_connection->display();
    bool changed = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MappingNotify) {
            changed = changed || event.xmapping.request != MappingPointer;
        } else if (event.type == m_xkbEventBase) {
            const auto* xkbEvent = reinterpret_cast<const XkbEvent*>(&event);
            if (xkbEvent->any.xkb_type == XkbStateNotify)
                changed = changed || xkbEvent->state.group != m_group;
            else
                changed = true;
        }
    }
    if (changed)
        load();
}

quint32 X11KeyboardLayout::symAt(int keycode, int group, int level) const
{
    const int groups = XkbKeyNumGroups(m_xkb.get(), keycode);
    if (groups == 0)
        return NoSymbol;
    if (group >= groups)
        group %= groups;
    if (level >= XkbKeyGroupWidth(m_xkb.get(), keycode, group))
        return NoSymbol;
    return quint32(XkbKeySymEntry(m_xkb.get(), keycode, level, group));
}

unsigned X11KeyboardLayout::modifierOf(quint32 keysym) const
{
    for (int keycode = m_xkb->min_key_code; keycode <= m_xkb->max_key_code; ++keycode) {
        const int groups = XkbKeyNumGroups(m_xkb.get(), keycode);
        for (int group = 0; group < groups; ++group) {
            for (int level = 0; level < XkbKeyGroupWidth(m_xkb.get(), keycode, group); ++level) {
                if (symAt(keycode, group, level) == keysym && m_xkb->map->modmap[keycode])
                    return m_xkb->map->modmap[keycode];
            }
        }
    }
    return 0;
}

int X11KeyboardLayout::keycodeFor(int vk, int scanCode) const
{
    const int fromScan = scanCode + 8;
    if (scanCode > 0 && fromScan >= m_xkb->min_key_code && fromScan <= m_xkb->max_key_code
        && XkbKeyNumGroups(m_xkb.get(), fromScan) > 0)
        return fromScan;
    const KeycodeTable& table = *m_keycodes;
    for (int keycode = m_xkb->min_key_code; keycode <= m_xkb->max_key_code && keycode < 256; ++keycode) {
        if (table[keycode].vk == vk || table[keycode].vkNumLock == vk)
            return keycode;
    }
    return 0;
}

int X11KeyboardLayout::toUnicode(int vk, int scanCode, const KeyboardState& state, QString* text)
{
    text->clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    refreshIfChanged();
    if (!m_xkb || !m_xkb->map)
        return 0;
    const int keycode = keycodeFor(vk, scanCode);
    if (keycode == 0)
        return 0;

    unsigned mods = 0;
    if (state.isDown(VK_SHIFT) || state.isDown(VK_LSHIFT) || state.isDown(VK_RSHIFT))
        mods |= ShiftMask;
    if (state.isToggled(VK_CAPITAL))
        mods |= LockMask;
    if (state.isToggled(VK_NUMLOCK))
        mods |= m_numLockMask;
    const bool altGr = state.isDown(VK_RMENU) && m_levelThreeMask != 0;
    if (altGr)
        mods |= m_levelThreeMask;

    unsigned consumed = 0;
    KeySym keysym = NoSymbol;
    if (!XkbTranslateKeyCode(m_xkb.get(), KeyCode(keycode), XkbBuildCoreState(mods, m_group), &consumed, &keysym)
        || keysym == NoSymbol)
        return 0;
    if (isDeadKeysym(quint32(keysym)))
        return -1;
    uint ucs = xkb_keysym_to_utf32(xkb_keysym_t(keysym));
    if (ucs == 0)
        return 0;
    // Ctrl turns the characters from '@' to '~' into control characters (Ctrl+A
    // types 0x01); AltGr characters come out as typed.
    if (state.isDown(VK_CONTROL) && !altGr && ucs >= 0x40 && ucs <= 0x7E)
        ucs &= 0x1F;
    *text = QString::fromUcs4(&ucs, 1);
    return text->size();
}

std::shared_ptr<const KeycodeTable> X11KeyboardLayout::keycodes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    refreshIfChanged();
    return m_keycodes;
}

} // namespace platform::x11
