#include "platform/winconst.h"
#include "platform/x11/keycodeentry.h"
#include "platform/x11/recordconverter.h"

#include <gtest/gtest.h>

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <vector>

using namespace platform;
using namespace platform::x11;

namespace {

// Keycodes of a US evdev keymap, as the RECORD extension reports them.
enum Keycode {
    kEscape = 9, kOne = 10, kMinus = 20, kQ = 24, kY = 29, kA = 38, kSemicolon = 47, kApostrophe = 48,
    kShiftL = 50, kZ = 52, kShiftR = 62, kAltL = 64, kSpace = 65, kF4 = 70, kF10 = 76, kNumLock = 77,
    kKp7 = 79, kKpDecimal = 91, kKpEnter = 104, kControlR = 105, kKpDivide = 106, kAltR = 108,
    kHome = 110, kUp = 111, kDelete = 119, kSuperL = 133, kControlL = 37, kBack = 166,
};

KeycodeTable usTable()
{
    KeycodeTable table;
    const struct {
        int keycode;
        quint32 level0;
        quint32 level1;
    } keys[] = {
        {kEscape, XK_Escape, 0}, {kOne, XK_1, XK_exclam}, {kMinus, XK_minus, XK_underscore},
        {kQ, XK_q, XK_Q}, {kY, XK_y, XK_Y}, {kA, XK_a, XK_A}, {kSemicolon, XK_semicolon, XK_colon},
        {kApostrophe, XK_apostrophe, XK_quotedbl}, {kShiftL, XK_Shift_L, 0}, {kZ, XK_z, XK_Z},
        {kShiftR, XK_Shift_R, 0}, {kAltL, XK_Alt_L, XK_Meta_L}, {kSpace, XK_space, 0}, {kF4, XK_F4, 0},
        {kF10, XK_F10, 0}, {kNumLock, XK_Num_Lock, 0}, {kKp7, XK_KP_Home, XK_KP_7},
        {kKpDecimal, XK_KP_Delete, XK_KP_Decimal}, {kKpEnter, XK_KP_Enter, 0},
        {kControlR, XK_Control_R, 0}, {kKpDivide, XK_KP_Divide, 0}, {kAltR, XK_Alt_R, XK_Meta_R},
        {kHome, XK_Home, 0}, {kUp, XK_Up, 0}, {kDelete, XK_Delete, 0}, {kSuperL, XK_Super_L, 0},
        {kControlL, XK_Control_L, 0}, {kBack, XF86XK_Back, 0},
    };
    for (const auto& k : keys)
        table[size_t(k.keycode)] = keycodeEntry(k.keycode, k.level0, k.level1);
    return table;
}

class RecordConverterTest : public ::testing::Test {
protected:
    RecordConverterTest()
        : m_converter({[this](const KeyHookRecord& r) { m_keys.push_back(r); },
            [this](const MouseHookRecord& r) { m_mice.push_back(r); }})
    {
    }

    void press(int keycode, quint32 time = 0) { m_converter.convert(RecordConverter::KeyDown, keycode, 0, 0, time, m_table); }
    void release(int keycode, quint32 time = 0) { m_converter.convert(RecordConverter::KeyUp, keycode, 0, 0, time, m_table); }

    KeycodeTable m_table = usTable();
    std::vector<KeyHookRecord> m_keys;
    std::vector<MouseHookRecord> m_mice;
    RecordConverter m_converter;
};

} // namespace

TEST(KeycodeEntry, NamesKeysTheWayTheLayoutAndThePcDo)
{
    struct Case {
        const char* what;
        int keycode;
        quint32 level0, level1;
        int vk, vkNumLock;
    } cases[] = {
        {"US letter", kA, XK_a, XK_A, 0x41, 0x41},
        {"German z where US has y", kY, XK_z, XK_Z, 0x5A, 0x5A},
        {"French a where US has q", kQ, XK_a, XK_A, 0x41, 0x41},
        {"US digit", kOne, XK_1, XK_exclam, 0x31, 0x31},
        {"French digit row: the digit is shifted", kOne, XK_ampersand, XK_1, 0x31, 0x31},
        {"German sharp s in the US minus place", kMinus, XK_ssharp, XK_question, 0xBD, 0xBD},
        {"German a umlaut in the US apostrophe place", kApostrophe, XK_adiaeresis, XK_Adiaeresis, 0xDE, 0xDE},
        {"US semicolon", kSemicolon, XK_semicolon, XK_colon, 0xBA, 0xBA},
        {"Cyrillic letter by its place", kA, XK_Cyrillic_ef, XK_Cyrillic_EF, 0x41, 0x41},
        {"left Shift", kShiftL, XK_Shift_L, 0, 0xA0, 0xA0},
        {"right Shift", kShiftR, XK_Shift_R, 0, 0xA1, 0xA1},
        {"right Alt", kAltR, XK_Alt_R, XK_Meta_R, 0xA5, 0xA5},
        {"AltGr", kAltR, XK_ISO_Level3_Shift, 0, 0xA5, 0xA5},
        {"keypad 7 follows NumLock", kKp7, XK_KP_Home, XK_KP_7, 0x24, 0x67},
        {"keypad decimal", kKpDecimal, XK_KP_Delete, XK_KP_Decimal, 0x2E, 0x6E},
        {"keypad divide", kKpDivide, XK_KP_Divide, 0, 0x6F, 0x6F},
        {"F4", kF4, XK_F4, 0, 0x73, 0x73},
        {"browser back", kBack, XF86XK_Back, 0, 0xA6, 0xA6},
        {"empty keycode", 8, 0, 0, 0, 0},
        {"unknown printing key elsewhere", 200, XK_section, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const KeycodeEntry entry = keycodeEntry(c.keycode, c.level0, c.level1);
        EXPECT_EQ(entry.vk, c.vk) << c.what;
        EXPECT_EQ(entry.vkNumLock, c.vkNumLock) << c.what;
        EXPECT_EQ(entry.keysym, c.level0) << c.what;
    }
}

TEST_F(RecordConverterTest, KeysBecomeRecordsWithSidedVirtualKeysAndScanCodes)
{
    press(kShiftL, 100);
    press(kA, 101);
    release(kA, 102);
    release(kShiftL, 103);
    press(kShiftR, 104);
    release(kShiftR, 105);
    ASSERT_EQ(m_keys.size(), 6u);
    const struct {
        quint32 message;
        int vk;
        int scan;
        quint32 flags;
    } expected[] = {
        {WM_KEYDOWN, 0xA0, kShiftL - 8, 0}, {WM_KEYDOWN, 0x41, kA - 8, 0},
        {WM_KEYUP, 0x41, kA - 8, LLKHF_UP}, {WM_KEYUP, 0xA0, kShiftL - 8, LLKHF_UP},
        {WM_KEYDOWN, 0xA1, kShiftR - 8, 0}, {WM_KEYUP, 0xA1, kShiftR - 8, LLKHF_UP},
    };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m_keys[i].message, expected[i].message) << i;
        EXPECT_EQ(m_keys[i].vkCode, expected[i].vk) << i;
        EXPECT_EQ(m_keys[i].scanCode, expected[i].scan) << i;
        EXPECT_EQ(m_keys[i].flags, expected[i].flags) << i;
        EXPECT_EQ(m_keys[i].time, 100u + i) << i;
    }
}

TEST_F(RecordConverterTest, AltMakesSystemKeysUnlessCtrlIsHeld)
{
    // Alt alone: system press and release.
    press(kAltL);
    release(kAltL);
    // Alt+F4: all system messages except the final Alt release.
    press(kAltL);
    press(kF4);
    release(kF4);
    release(kAltL);
    // Ctrl+Alt+Delete: ordinary messages.
    press(kControlL);
    press(kAltL);
    press(kDelete);
    release(kDelete);
    release(kAltL);
    release(kControlL);
    // F10 alone is a system key.
    press(kF10);
    release(kF10);

    const struct {
        quint32 message;
        int vk;
        quint32 flags;
    } expected[] = {
        {WM_SYSKEYDOWN, 0xA4, LLKHF_ALTDOWN}, {WM_SYSKEYUP, 0xA4, LLKHF_UP},
        {WM_SYSKEYDOWN, 0xA4, LLKHF_ALTDOWN}, {WM_SYSKEYDOWN, 0x73, LLKHF_ALTDOWN},
        {WM_SYSKEYUP, 0x73, LLKHF_ALTDOWN | LLKHF_UP}, {WM_KEYUP, 0xA4, LLKHF_UP},
        {WM_KEYDOWN, 0xA2, 0}, {WM_KEYDOWN, 0xA4, LLKHF_ALTDOWN},
        {WM_KEYDOWN, 0x2E, LLKHF_ALTDOWN | LLKHF_EXTENDED},
        {WM_KEYUP, 0x2E, LLKHF_ALTDOWN | LLKHF_EXTENDED | LLKHF_UP}, {WM_KEYUP, 0xA4, LLKHF_UP},
        {WM_KEYUP, 0xA2, LLKHF_UP}, {WM_SYSKEYDOWN, 0x79, 0}, {WM_SYSKEYUP, 0x79, LLKHF_UP},
    };
    ASSERT_EQ(m_keys.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(m_keys[i].message, expected[i].message) << i;
        EXPECT_EQ(m_keys[i].vkCode, expected[i].vk) << i;
        EXPECT_EQ(m_keys[i].flags, expected[i].flags) << i;
    }
}

TEST_F(RecordConverterTest, ExtendedKeysAndTheKeypadUnderNumLock)
{
    const struct {
        int keycode;
        bool extended;
        int vk;
    } cases[] = {
        {kControlR, true, 0xA3}, {kAltR, true, 0xA5}, {kHome, true, 0x24}, {kUp, true, 0x26},
        {kDelete, true, 0x2E}, {kKpDivide, true, 0x6F}, {kKpEnter, true, 0x0D}, {kSuperL, true, 0x5B},
        {kBack, true, 0xA6}, {kKp7, false, 0x24}, {kA, false, 0x41}, {kEscape, false, 0x1B},
        {kSpace, false, 0x20}, {kNumLock, true, 0x90},
    };
    for (const auto& c : cases) {
        m_keys.clear();
        press(c.keycode);
        release(c.keycode);
        ASSERT_EQ(m_keys.size(), 2u);
        EXPECT_EQ(bool(m_keys[0].flags & LLKHF_EXTENDED), c.extended) << c.keycode;
        EXPECT_EQ(m_keys[0].vkCode, c.vk) << c.keycode;
    }
    // NumLock was pressed once above: the keypad now types digits.
    m_keys.clear();
    press(kKp7);
    press(kKpDecimal);
    ASSERT_EQ(m_keys.size(), 2u);
    EXPECT_EQ(m_keys[0].vkCode, 0x67);
    EXPECT_EQ(m_keys[1].vkCode, 0x6E);

    // A desktop that starts with NumLock off again.
    m_converter.reset(KeyboardState());
    m_keys.clear();
    press(kKp7);
    EXPECT_EQ(m_keys[0].vkCode, 0x24);
}

TEST_F(RecordConverterTest, AutoRepeatedPressesStayPresses)
{
    press(kA);
    press(kA);
    press(kA);
    release(kA);
    ASSERT_EQ(m_keys.size(), 4u);
    EXPECT_EQ(m_keys[1].message, WM_KEYDOWN);
    EXPECT_EQ(m_keys[2].message, WM_KEYDOWN);
    EXPECT_EQ(m_keys[3].message, WM_KEYUP);
}

TEST_F(RecordConverterTest, ButtonsWheelAndMotion)
{
    const struct {
        int type;
        int button;
        bool makesRecord;
        quint32 message;
        quint32 data;
    } cases[] = {
        {RecordConverter::Motion, 0, true, WM_MOUSEMOVE, 0},
        {RecordConverter::ButtonDown, 1, true, WM_LBUTTONDOWN, 0},
        {RecordConverter::ButtonUp, 1, true, WM_LBUTTONUP, 0},
        {RecordConverter::ButtonDown, 2, true, WM_MBUTTONDOWN, 0},
        {RecordConverter::ButtonUp, 2, true, WM_MBUTTONUP, 0},
        {RecordConverter::ButtonDown, 3, true, WM_RBUTTONDOWN, 0},
        {RecordConverter::ButtonUp, 3, true, WM_RBUTTONUP, 0},
        {RecordConverter::ButtonDown, 4, true, WM_MOUSEWHEEL, 120u << 16},
        {RecordConverter::ButtonUp, 4, false, 0, 0},
        {RecordConverter::ButtonDown, 5, true, WM_MOUSEWHEEL, quint32(quint16(-120)) << 16},
        {RecordConverter::ButtonUp, 5, false, 0, 0},
        {RecordConverter::ButtonDown, 6, true, WM_MOUSEHWHEEL, quint32(quint16(-120)) << 16},
        {RecordConverter::ButtonDown, 7, true, WM_MOUSEHWHEEL, 120u << 16},
        {RecordConverter::ButtonDown, 8, true, WM_XBUTTONDOWN, XBUTTON1 << 16},
        {RecordConverter::ButtonUp, 8, true, WM_XBUTTONUP, XBUTTON1 << 16},
        {RecordConverter::ButtonDown, 9, true, WM_XBUTTONDOWN, XBUTTON2 << 16},
        {RecordConverter::ButtonUp, 9, true, WM_XBUTTONUP, XBUTTON2 << 16},
        {RecordConverter::ButtonDown, 10, false, 0, 0},
    };
    for (const auto& c : cases) {
        m_mice.clear();
        m_converter.convert(c.type, c.button, 640, 480, 77, m_table);
        ASSERT_EQ(m_mice.size(), c.makesRecord ? 1u : 0u) << c.type << "/" << c.button;
        if (!c.makesRecord)
            continue;
        EXPECT_EQ(m_mice[0].message, c.message) << c.button;
        EXPECT_EQ(m_mice[0].mouseData, c.data) << c.button;
        EXPECT_EQ(m_mice[0].x, 640);
        EXPECT_EQ(m_mice[0].y, 480);
        EXPECT_EQ(m_mice[0].time, 77u);
    }
}
