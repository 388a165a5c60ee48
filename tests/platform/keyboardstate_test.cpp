#include "platform/keyboardstate.h"
#include "platform/winconst.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

KeyHookRecord keyRecord(quint32 message, int vk)
{
    KeyHookRecord r;
    r.message = message;
    r.vkCode = vk;
    return r;
}

MouseHookRecord mouseRecord(quint32 message, quint32 data = 0)
{
    MouseHookRecord r;
    r.message = message;
    r.mouseData = data;
    return r;
}

} // namespace

TEST(KeyboardState, PressesReleasesAndToggles)
{
    KeyboardState state;
    state.apply(keyRecord(WM_KEYDOWN, VK_CAPITAL));
    EXPECT_TRUE(state.isDown(VK_CAPITAL));
    EXPECT_TRUE(state.isToggled(VK_CAPITAL));
    EXPECT_EQ(state.keyState(VK_CAPITAL), qint16(0x8001));
    EXPECT_LT(state.keyState(VK_CAPITAL), 0);

    // Auto-repeat does not toggle again.
    state.apply(keyRecord(WM_KEYDOWN, VK_CAPITAL));
    EXPECT_TRUE(state.isToggled(VK_CAPITAL));
    state.apply(keyRecord(WM_KEYUP, VK_CAPITAL));
    EXPECT_FALSE(state.isDown(VK_CAPITAL));
    EXPECT_EQ(state.keyState(VK_CAPITAL), 1);

    state.apply(keyRecord(WM_SYSKEYDOWN, VK_CAPITAL));
    state.apply(keyRecord(WM_SYSKEYUP, VK_CAPITAL));
    EXPECT_EQ(state[VK_CAPITAL], 0);

    // Other messages change nothing; numbers outside 0..255 are ignored.
    state.apply(keyRecord(0x0102, 0x41));
    state.apply(keyRecord(WM_KEYDOWN, 300));
    EXPECT_EQ(state, KeyboardState());
    EXPECT_EQ(state[-1], 0);
    EXPECT_EQ(state.keyState(256), 0);
}

TEST(KeyboardState, GenericModifiersFollowEitherSide)
{
    struct Sides {
        int generic, left, right;
    } sides[] = {{VK_SHIFT, VK_LSHIFT, VK_RSHIFT}, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL},
        {VK_MENU, VK_LMENU, VK_RMENU}};
    for (const Sides& s : sides) {
        KeyboardState state;
        state.apply(keyRecord(WM_KEYDOWN, s.left));
        state.apply(keyRecord(WM_KEYDOWN, s.right));
        EXPECT_TRUE(state.isDown(s.generic));
        state.apply(keyRecord(WM_KEYUP, s.left));
        EXPECT_TRUE(state.isDown(s.generic)) << "right still held";
        state.apply(keyRecord(WM_KEYUP, s.right));
        EXPECT_FALSE(state.isDown(s.generic));

        // A record naming the generic key counts as the left one.
        state.apply(keyRecord(WM_KEYDOWN, s.generic));
        EXPECT_TRUE(state.isDown(s.left));
        EXPECT_TRUE(state.isDown(s.generic));
        state.apply(keyRecord(WM_KEYUP, s.generic));
        EXPECT_FALSE(state.isDown(s.left));
        EXPECT_FALSE(state.isDown(s.generic));
    }
}

TEST(KeyboardState, MouseButtonsHaveEntries)
{
    struct Case {
        quint32 down, up, data;
        int vk;
    } cases[] = {
        {WM_LBUTTONDOWN, WM_LBUTTONUP, 0, VK_LBUTTON},
        {WM_RBUTTONDOWN, WM_RBUTTONUP, 0, VK_RBUTTON},
        {WM_MBUTTONDOWN, WM_MBUTTONUP, 0, VK_MBUTTON},
        {WM_XBUTTONDOWN, WM_XBUTTONUP, XBUTTON1 << 16, VK_XBUTTON1},
        {WM_XBUTTONDOWN, WM_XBUTTONUP, XBUTTON2 << 16, VK_XBUTTON2},
    };
    for (const Case& c : cases) {
        KeyboardState state;
        state.apply(mouseRecord(c.down, c.data));
        EXPECT_TRUE(state.isDown(c.vk)) << c.vk;
        state.apply(mouseRecord(c.up, c.data));
        EXPECT_FALSE(state.isDown(c.vk)) << c.vk;
    }
    KeyboardState state;
    state.apply(mouseRecord(WM_XBUTTONDOWN, 3u << 16));
    state.apply(mouseRecord(WM_MOUSEWHEEL, 120u << 16));
    state.apply(mouseRecord(WM_MOUSEMOVE));
    EXPECT_EQ(state, KeyboardState());
}
