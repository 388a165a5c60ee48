#include "keys/hotkeytext.h"
#include "keys/keytranslation.h"
#include "keys/vkqtkey.h"
#include "platform/keyboardstate.h"
#include "platform/sim/simkeyboardlayout.h"
#include "platform/winconst.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace platform;

namespace {

KeyboardState held(std::initializer_list<int> down, std::initializer_list<int> toggled = {})
{
    KeyboardState state;
    for (int vk : down)
        state.setDown(vk, true);
    for (int vk : toggled)
        state.setToggled(vk, true);
    return state;
}

} // namespace

TEST(VkQtKeyTable, NotableRows)
{
    struct Case {
        int vk;
        quint32 key;
    } cases[] = {
        {0x00, Qt::Key_unknown}, {0x01, Qt::Key_unknown}, {0x03, Qt::Key_Cancel},
        {0x08, Qt::Key_Backspace}, {0x0D, Qt::Key_Return}, {0x10, Qt::Key_Shift},
        {0x11, Qt::Key_Control}, {0x12, Qt::Key_Alt}, {0x1B, Qt::Key_Escape},
        {0x1F, Qt::Key_Mode_switch}, {0x20, Qt::Key_Space}, {0x21, Qt::Key_PageUp},
        {0x28, Qt::Key_Down}, {0x2A, Qt::Key_Printer}, {0x2C, Qt::Key_Print},
        {0x2F, Qt::Key_Help}, {0x30, 0}, {0x35, 0}, {0x39, 0}, {0x3A, Qt::Key_unknown},
        {0x41, Qt::Key_A}, {0x5A, Qt::Key_Z}, {0x5B, Qt::Key_Meta}, {0x5C, Qt::Key_Meta},
        {0x5D, Qt::Key_Menu}, {0x5E, Qt::Key_unknown}, {0x60, Qt::Key_0}, {0x69, Qt::Key_9},
        {0x6A, Qt::Key_Asterisk}, {0x6F, Qt::Key_Slash}, {0x70, Qt::Key_F1}, {0x74, Qt::Key_F5},
        {0x87, Qt::Key_F24}, {0x88, Qt::Key_unknown}, {0x90, Qt::Key_NumLock},
        {0x91, Qt::Key_ScrollLock}, {0xA0, Qt::Key_Shift}, {0xA1, Qt::Key_Shift},
        {0xA2, Qt::Key_Control}, {0xA3, Qt::Key_Control}, {0xA4, Qt::Key_Alt},
        {0xA5, Qt::Key_Alt}, {0xAD, Qt::Key_VolumeMute}, {0xB7, Qt::Key_Launch1},
        {0xBA, Qt::Key_unknown}, {0xDE, Qt::Key_unknown}, {0xFA, Qt::Key_Play},
        {0xFB, Qt::Key_Zoom}, {0xFE, Qt::Key_Clear}, {0xFF, Qt::Key_unknown},
        {-1, Qt::Key_unknown}, {256, Qt::Key_unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vkToQtKey(c.vk), c.key) << "vk 0x" << std::hex << c.vk;
}

TEST(VkQtKeyTable, ReverseLookupFindsTheFirstVirtualKey)
{
    struct Case {
        quint32 key;
        int vk;
    } cases[] = {
        {Qt::Key_0, 0x60}, // the digit row holds 0
        {Qt::Key_9, 0x69},
        {Qt::Key_Shift, 0x10},
        {Qt::Key_Control, 0x11},
        {Qt::Key_Alt, 0x12},
        {Qt::Key_A, 0x41},
        {Qt::Key_Meta, 0x5B},
        {Qt::Key_Clear, 0x0C},
        {Qt::Key_F5, 0x74},
        {Qt::Key_unknown, 0x00},
        {Qt::Key_Exclam, 256},
        {Qt::Key_Launch9, 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtKeyToVk(c.key), c.vk) << "key 0x" << std::hex << c.key;
}

TEST(HotKeyText, ModifiersInFixedOrderThenTheKeyName)
{
    struct Case {
        int key, shift, ctrl, alt, win;
        const char* text;
    } cases[] = {
        {0x41, 0xA0, 0xA2, -1, -1, "shift+ctrl+A"},
        {0x70, -1, -1, 0xA4, -1, "alt+F1"},
        {-1, 0xA0, -1, -1, -1, "shift"},
        {0x75, -1, -1, -1, -1, "F6"},
        {-1, -1, -1, -1, -1, "无"},
        {0x77, 0xA0, 0xA2, 0xA4, 0x5B, "shift+alt+ctrl+win+F8"},
        {-1, -1, 0xA2, -1, 0x5B, "ctrl+win"},
        {0xBA, -1, 0, -1, -1, "ctrl+unknown"},
        {0x02, -1, -1, -1, -1, "Right_Button"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hotKeyText(c.key, c.shift, c.ctrl, c.alt, c.win), QString::fromUtf8(c.text))
            << c.text;
    }
}

class KeyTranslationTest : public ::testing::Test {
protected:
    SimKeyboardLayout m_layout;
};

TEST_F(KeyTranslationTest, KeyCodeFromTheTypedCharacterOrTheTable)
{
    struct Case {
        const char* what;
        int vk;
        KeyboardState state;
        int key;
    } cases[] = {
        {"A", 0x41, held({}), Qt::Key_A},
        {"Ctrl+A types the letter", 0x41, held({VK_CONTROL, VK_LCONTROL}), Qt::Key_A},
        {"right Ctrl+A", 0x41, held({VK_CONTROL, VK_RCONTROL}), Qt::Key_A},
        {"Shift+1", 0x31, held({VK_SHIFT, VK_LSHIFT}), Qt::Key_Exclam},
        {"right Shift+1 through the generic Shift", 0x31, held({VK_SHIFT, VK_RSHIFT}), Qt::Key_Exclam},
        {"1", 0x31, held({}), Qt::Key_1},
        {"CapsLock is ignored", 0x41, held({}, {VK_CAPITAL}), Qt::Key_A},
        {"F5 types nothing", 0x74, held({}), Qt::Key_F5},
        {"Enter types a control character", 0x0D, held({}), Qt::Key_Return},
        {"Escape", 0x1B, held({}), Qt::Key_Escape},
        {"Space", 0x20, held({}), Qt::Key_Space},
        {"keypad 0", 0x60, held({}), Qt::Key_0},
        {"Shift+;", 0xBA, held({VK_SHIFT, VK_LSHIFT}), Qt::Key_Colon},
        {"left Shift alone", 0xA0, held({}), Qt::Key_Shift},
        {"Windows key", 0x5B, held({}), Qt::Key_Meta},
        {"no code at all", 0x07, held({}), 0},
        {"OEM key without a character", 0xE2, held({}), 0},
    };
    for (const Case& c : cases) {
        bool dead = true;
        EXPECT_EQ(keyToQt(c.vk, 0, c.state, m_layout, &dead), c.key) << c.what;
        EXPECT_FALSE(dead) << c.what;
    }
}

TEST_F(KeyTranslationTest, AltGrCharactersAndDeadKeys)
{
    // A German-like key: q, Q, @ with AltGr; and a dead circumflex.
    m_layout.setKey(0x51, 'q', 'Q', '@');
    m_layout.setKey(0xDC, QChar(), QChar(), QChar(), true);
    const KeyboardState altGr = held({VK_RMENU, VK_MENU, VK_CONTROL, VK_LCONTROL});

    bool dead = true;
    EXPECT_EQ(keyToQt(0x51, 0, altGr, m_layout, &dead), Qt::Key_At);
    EXPECT_FALSE(dead);
    EXPECT_EQ(keyText(0x51, 0, altGr, m_layout), QString("@"));

    EXPECT_EQ(keyToQt(0xDC, 0, held({}), m_layout, &dead), 0);
    EXPECT_TRUE(dead);
    EXPECT_EQ(keyText(0xDC, 0, held({}), m_layout), QString());

    // Left Alt is not AltGr, and it is cleared for the key code anyway.
    EXPECT_EQ(keyToQt(0x51, 0, held({VK_LMENU, VK_MENU}), m_layout, &dead), Qt::Key_Q);
}

TEST_F(KeyTranslationTest, TextUnderTheFullState)
{
    struct Case {
        const char* what;
        int vk;
        KeyboardState state;
        QString text;
    } cases[] = {
        {"a", 0x41, held({}), "a"},
        {"Shift+a", 0x41, held({VK_SHIFT, VK_LSHIFT}), "A"},
        {"CapsLock a", 0x41, held({}, {VK_CAPITAL}), "A"},
        {"CapsLock Shift+a", 0x41, held({VK_SHIFT, VK_LSHIFT}, {VK_CAPITAL}), "a"},
        {"CapsLock 1", 0x31, held({}, {VK_CAPITAL}), "1"},
        {"Ctrl+a is a control character", 0x41, held({VK_CONTROL, VK_LCONTROL}), QString(QChar(0x01))},
        {"Enter", 0x0D, held({}), "\r"},
        {"F5 types nothing", 0x74, held({}), ""},
        {"Shift+/", 0xBF, held({VK_SHIFT, VK_RSHIFT}), "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyText(c.vk, 0, c.state, m_layout), c.text) << c.what;
}

TEST(NativeModifiers, OneBitPerKeyOrLock)
{
    struct Case {
        const char* what;
        KeyboardState state;
        quint32 flags;
        quint32 word;
    } cases[] = {
        {"nothing", held({}), 0, 0},
        {"left Shift", held({VK_LSHIFT, VK_SHIFT}), 0, 1u << 0},
        {"left Ctrl", held({VK_LCONTROL}), 0, 1u << 1},
        {"left Alt", held({VK_LMENU}), 0, 1u << 2},
        {"left Windows", held({VK_LWIN}), 0, 1u << 3},
        {"right Shift", held({VK_RSHIFT}), 0, 1u << 4},
        {"right Ctrl", held({VK_RCONTROL}), 0, 1u << 5},
        {"right Alt", held({VK_RMENU}), 0, 1u << 6},
        {"right Windows", held({VK_RWIN}), 0, 1u << 7},
        {"CapsLock on", held({}, {VK_CAPITAL}), 0, 1u << 8},
        {"CapsLock held but off", held({VK_CAPITAL}), 0, 0},
        {"NumLock on", held({}, {VK_NUMLOCK}), 0, 1u << 9},
        {"ScrollLock on", held({}, {VK_SCROLL}), 0, 1u << 10},
        {"generic keys alone count for nothing", held({VK_SHIFT, VK_CONTROL, VK_MENU}), 0, 0},
        {"extended key", held({}), LLKHF_EXTENDED, 1u << 24},
        {"other flags are not copied", held({}), LLKHF_UP | LLKHF_ALTDOWN, 0},
        {"together", held({VK_LSHIFT, VK_RCONTROL}, {VK_NUMLOCK}), LLKHF_EXTENDED,
            (1u << 0) | (1u << 5) | (1u << 9) | (1u << 24)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nativeModifiers(c.flags, c.state), c.word) << c.what;
}

TEST(KeyboardModifiers, FromGenericKeysAndEitherWindowsKey)
{
    struct Case {
        const char* what;
        KeyboardState state;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"nothing", held({}), Qt::NoModifier},
        {"Shift", held({VK_SHIFT}), Qt::ShiftModifier},
        {"left Shift without the generic key", held({VK_LSHIFT}), Qt::NoModifier},
        {"Ctrl", held({VK_CONTROL}), Qt::ControlModifier},
        {"Shift and Ctrl", held({VK_SHIFT, VK_CONTROL}), Qt::ShiftModifier | Qt::ControlModifier},
        {"Alt", held({VK_MENU}), Qt::AltModifier},
        {"left Windows", held({VK_LWIN}), Qt::MetaModifier},
        {"right Windows", held({VK_RWIN}), Qt::MetaModifier},
        {"all", held({VK_SHIFT, VK_CONTROL, VK_MENU, VK_RWIN}),
            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyboardModifiers(c.state), c.modifiers) << c.what;
}
