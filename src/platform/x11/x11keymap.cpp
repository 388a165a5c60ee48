// Qt before Xlib, whose macros (Bool, Status, None) break Qt's headers.
#include <QLoggingCategory>

#include "platform/x11/x11keymap.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <algorithm>

namespace platform::x11 {

namespace {
Q_LOGGING_CATEGORY(lcKeymap, "tarnwick.x11.keymap")

// The group a key uses when the keyboard is in the given one: keys with
// fewer groups wrap, clamp or redirect as their description says.
int effectiveGroup(const XkbDescRec* xkb, int keycode, int group)
{
    const int groups = XkbKeyNumGroups(xkb, keycode);
    if (group < groups)
        return group;
    const unsigned char info = XkbKeyGroupInfo(xkb, keycode);
    switch (XkbOutOfRangeGroupAction(info)) {
    case XkbClampIntoRange:
        return groups - 1;
    case XkbRedirectIntoRange: {
        const int redirected = XkbOutOfRangeGroupNumber(info);
        return redirected < groups ? redirected : 0;
    }
    default:
        return group % groups;
    }
}

// The level a key type gives under these modifiers.
int levelUnder(const XkbKeyTypeRec* type, unsigned modifiers)
{
    const unsigned relevant = modifiers & type->mods.mask;
    for (int i = 0; i < type->map_count; ++i) {
        if (type->map[i].active && type->map[i].mods.mask == relevant)
            return type->map[i].level;
    }
    return 0;
}

} // namespace

void X11Keymap::XkbFree::operator()(_XkbDesc* desc) const
{
    XkbFreeKeyboard(desc, XkbAllComponentsMask, True);
}

X11Keymap::X11Keymap(Display* display) : m_display(display)
{
    XDisplayKeycodes(m_display, &m_minKeycode, &m_maxKeycode);
    // A connection that speaks XKB is told of keymap changes by XKB events
    // only (the server then withholds the core MappingNotify of a new
    // keyboard description), so both kinds are listened for.
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (XkbQueryExtension(m_display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        m_xkbEventBase = eventBase;
        const unsigned mask = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
        XkbSelectEvents(m_display, XkbUseCoreKbd, mask, mask);
    }
    load();
}

X11Keymap::~X11Keymap()
{
    giveBackAll();
    XSync(m_display, False);
}

void X11Keymap::load()
{
    m_layoutStale = true;
    m_perKeycode = 0;
    m_keysyms = XFreed<KeySym>(XGetKeyboardMapping(m_display, KeyCode(m_minKeycode),
                                                   m_maxKeycode - m_minKeycode + 1, &m_perKeycode));
    if (!m_keysyms) {
        m_perKeycode = 0;
        qCWarning(lcKeymap, "the X server returned no keyboard mapping");
    }
    // A new keyboard description (setxkbmap) replaces our bindings with the
    // layout's own keys: those keycodes are no longer ours to give back.
    m_bindings.erase(std::remove_if(m_bindings.begin(), m_bindings.end(),
                                    [this](const Binding& b) {
                                        return !m_keysyms || symAt(b.keycode, 0) != b.keysym;
                                    }),
                     m_bindings.end());
}

void X11Keymap::refreshIfChanged()
{
    bool changed = false;
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == MappingNotify)
            changed = changed || event.xmapping.request != MappingPointer;
        else if (m_xkbEventBase >= 0 && event.type == m_xkbEventBase)
            changed = true;
    }
    if (changed)
        load();
}

KeySym X11Keymap::symAt(int keycode, int level) const
{
    return m_keysyms[static_cast<unsigned long>((keycode - m_minKeycode) * m_perKeycode + level)];
}

KeyCode X11Keymap::keycodeFor(KeySym keysym) const
{
    if (keysym == NoSymbol || !m_keysyms)
        return 0;
    for (int level = 0; level < m_perKeycode; ++level) {
        for (int keycode = m_minKeycode; keycode <= m_maxKeycode; ++keycode) {
            if (symAt(keycode, level) == keysym && !isBorrowed(keycode))
                return KeyCode(keycode);
        }
    }
    return 0;
}

bool X11Keymap::isBorrowed(int keycode) const
{
    return std::any_of(m_bindings.begin(), m_bindings.end(),
                       [keycode](const Binding& b) { return b.keycode == keycode; });
}

KeyCode X11Keymap::keycodeOrBinding(KeySym keysym)
{
    if (const KeyCode existing = keycodeFor(keysym))
        return existing;
    if (const KeyCode spare = spareFor(keysym))
        return spare;
    if (!m_keysyms || keysym == NoSymbol)
        return 0;
    // A keycode whose key is down keeps its keysym: its release must type
    // what its press typed.
    Binding* oldest = nullptr;
    for (Binding& b : m_bindings) {
        if (!b.down && (!oldest || b.lastUse < oldest->lastUse))
            oldest = &b;
    }
    if (!oldest) {
        qCWarning(lcKeymap, "no spare keycode for keysym 0x%lx", keysym);
        return 0;
    }
    bind(oldest->keycode, keysym);
    oldest->keysym = keysym;
    oldest->lastUse = m_uses;
    oldest->releasedAt = Clock::now();
    return oldest->keycode;
}

KeyCode X11Keymap::spareFor(KeySym keysym)
{
    if (!m_keysyms || keysym == NoSymbol)
        return 0;
    ++m_uses;
    for (Binding& b : m_bindings) {
        if (b.keysym == keysym && symAt(b.keycode, 0) == keysym) {
            b.lastUse = m_uses;
            return b.keycode;
        }
    }
    // The highest empty keycode: the low ones are where keyboards grow keys.
    for (int keycode = m_maxKeycode; keycode >= m_minKeycode; --keycode) {
        bool empty = true;
        for (int level = 0; level < m_perKeycode && empty; ++level)
            empty = symAt(keycode, level) == NoSymbol;
        if (empty) {
            bind(KeyCode(keycode), keysym);
            m_bindings.push_back({KeyCode(keycode), keysym, m_uses, false, Clock::now()});
            return KeyCode(keycode);
        }
    }
    return 0;
}

const _XkbDesc* X11Keymap::layout()
{
    if (m_layoutStale) {
        m_layout.reset(XkbGetMap(m_display, XkbAllClientInfoMask, XkbUseCoreKbd));
        if (m_layout && !m_layout->map)
            m_layout.reset();
        if (!m_layout)
            qCWarning(lcKeymap, "the X server sent no keyboard description; every character borrows a keycode");
        m_layoutStale = false;
    }
    return m_layout.get();
}

KeyCode X11Keymap::keycodeWithKeysym(KeySym keysym, unsigned modifierBits)
{
    const XkbDescRec* xkb = layout();
    if (!xkb)
        return 0;
    for (int keycode = xkb->min_key_code; keycode <= xkb->max_key_code; ++keycode) {
        if (XkbKeyNumGroups(xkb, keycode) > 0 && XkbKeySymEntry(xkb, keycode, 0, 0) == keysym
            && (xkb->map->modmap[keycode] & modifierBits) && !isBorrowed(keycode))
            return KeyCode(keycode);
    }
    return 0;
}

X11Keymap::Place X11Keymap::placeFor(KeySym keysym, int group, unsigned modifiersInEffect)
{
    const XkbDescRec* xkb = layout();
    if (!xkb || keysym == NoSymbol)
        return {};
    const KeyCode shiftKey = keycodeWithKeysym(XK_Shift_L, ShiftMask);
    const KeyCode levelThreeKey = keycodeWithKeysym(XK_ISO_Level3_Shift, 0xFF);
    const unsigned levelThree = levelThreeKey ? xkb->map->modmap[levelThreeKey] : 0;
    struct Held {
        unsigned modifiers;
        std::vector<KeyCode> keys;
    };
    std::vector<Held> choices = {{0, {}}};
    if (shiftKey)
        choices.push_back({ShiftMask, {shiftKey}});
    if (levelThreeKey)
        choices.push_back({levelThree, {levelThreeKey}});
    if (shiftKey && levelThreeKey)
        choices.push_back({ShiftMask | levelThree, {shiftKey, levelThreeKey}});
    for (const Held& held : choices) {
        for (int keycode = xkb->min_key_code; keycode <= xkb->max_key_code; ++keycode) {
            if (XkbKeyNumGroups(xkb, keycode) == 0 || isBorrowed(keycode))
                continue;
            const int keyGroup = effectiveGroup(xkb, keycode, group);
            const int level = levelUnder(XkbKeyKeyType(xkb, keycode, keyGroup), modifiersInEffect | held.modifiers);
            if (level < XkbKeyGroupWidth(xkb, keycode, keyGroup)
                && XkbKeySymEntry(xkb, keycode, level, keyGroup) == keysym)
                return {KeyCode(keycode), held.keys};
        }
    }
    return {};
}

bool X11Keymap::isHeldModifier(KeyCode keycode) const
{
    if (!m_keysyms || keycode < m_minKeycode || keycode > m_maxKeycode)
        return false;
    const KeySym keysym = symAt(keycode, 0);
    if (keysym == XK_Caps_Lock || keysym == XK_Shift_Lock)
        return false;
    return (keysym >= XK_Shift_L && keysym <= XK_Hyper_R) || keysym == XK_ISO_Level3_Shift
        || keysym == XK_ISO_Level5_Shift || keysym == XK_Mode_switch;
}

bool X11Keymap::setKeyDown(KeyCode keycode, bool down)
{
    for (Binding& b : m_bindings) {
        if (b.keycode == keycode) {
            b.down = down;
            if (!down)
                b.releasedAt = Clock::now();
            return true;
        }
    }
    return false;
}

X11Keymap::Clock::time_point X11Keymap::giveBackIdle(Clock::duration idleFor)
{
    const Clock::time_point now = Clock::now();
    Clock::time_point next = Clock::time_point::max();
    bool gaveBack = false;
    for (auto it = m_bindings.begin(); it != m_bindings.end();) {
        if (it->down) {
            ++it;
        } else if (it->releasedAt + idleFor <= now) {
            giveBack(*it);
            it = m_bindings.erase(it);
            gaveBack = true;
        } else {
            next = std::min(next, it->releasedAt + idleFor);
            ++it;
        }
    }
    if (gaveBack)
        XFlush(m_display);
    return next;
}

void X11Keymap::giveBackAll()
{
    for (const Binding& b : m_bindings)
        giveBack(b);
    m_bindings.clear();
    XFlush(m_display);
}

void X11Keymap::giveBack(const Binding& binding)
{
    // Asked afresh: a change by another client may not have reached us yet.
    int perKeycode = 0;
    const XFreed<KeySym> current(XGetKeyboardMapping(m_display, binding.keycode, 1, &perKeycode));
    if (!current || perKeycode < 1 || current[0] != binding.keysym)
        return;
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(m_display, binding.keycode, 1, &none, 1);
    m_layoutStale = true;
    for (int level = 0; level < m_perKeycode; ++level)
        m_keysyms[static_cast<unsigned long>((binding.keycode - m_minKeycode) * m_perKeycode + level)] = NoSymbol;
}

void X11Keymap::bind(KeyCode keycode, KeySym keysym)
{
    // The same keysym on both levels: a lone lower-case letter would get its
    // capital on the second level, which Shift held by the user would type.
    KeySym levels[2] = {keysym, keysym};
    XChangeKeyboardMapping(m_display, keycode, 2, levels, 1);
    m_layoutStale = true;
    // Our copy follows at once; the server's notification reloads it later.
    for (int level = 0; level < m_perKeycode; ++level)
        m_keysyms[static_cast<unsigned long>((keycode - m_minKeycode) * m_perKeycode + level)] =
            level < 2 ? keysym : NoSymbol;
}

} // namespace platform::x11
