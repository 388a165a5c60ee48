#pragma once

#include <QString>
#include <Qt>
#include <QtGlobal>

namespace platform {
class KeyboardLayout;
class KeyboardState;
} // namespace platform

// The translation of an observed key into the toolkit's description of it.
// Each function has two forms: one for the hook procedures, which reads the
// installed platform's current key state and layout (user-interface thread
// only), and one that is given both.

// The toolkit key code of a key: the character it types (upper-cased) with
// the Windows keys, the locks, right Shift, right Ctrl, left Alt and the
// generic Ctrl taken as up, so that shifted and AltGr characters come out as
// typed and Ctrl+letter gives the letter; when it types no printable
// character, its table code (vkToQtKey, with Qt::Key_unknown as 0).
// isDeadKey (when given) tells whether the key is a dead key.
int keyToQt(int vk, int scanCode, bool* isDeadKey = nullptr);
int keyToQt(int vk, int scanCode, const platform::KeyboardState& state,
    platform::KeyboardLayout& layout, bool* isDeadKey = nullptr);

// The single UTF-16 unit the key types under the full key state; empty when
// it types none, several, or is a dead key.
QString keyText(int vk, int scanCode);
QString keyText(int vk, int scanCode, const platform::KeyboardState& state,
    platform::KeyboardLayout& layout);

// The native modifier word of a key event: bits 0..7 the left and right
// Shift, Ctrl, Alt and Windows keys down, bits 8..10 CapsLock, NumLock and
// ScrollLock toggled on, bit 24 the extended-key flag of the event.
quint32 nativeModifiers(quint32 flags);
quint32 nativeModifiers(quint32 flags, const platform::KeyboardState& state);

// The toolkit modifiers held: Shift, Ctrl and Alt from their generic keys,
// Meta from either Windows key.
Qt::KeyboardModifiers keyboardModifiers();
Qt::KeyboardModifiers keyboardModifiers(const platform::KeyboardState& state);
