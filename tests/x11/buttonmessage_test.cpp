#include "platform/x11/buttonmessage.h"

#include "platform/winconst.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using platform::x11::ButtonEventSpec;
using platform::x11::buttonEventsForMessage;
using platform::x11::pointFromLParam;

constexpr unsigned kButton1 = 1u << 8;
constexpr unsigned kButton2 = 1u << 9;
constexpr unsigned kButton3 = 1u << 10;
constexpr unsigned kShift = 1u << 0;
constexpr unsigned kControl = 1u << 2;

struct MessageCase {
    quint32 message;
    quint64 wParam;
    std::vector<ButtonEventSpec> events;
};

// X reports the state before the event: a press without its own button, a
// release with it, whatever the message's wParam says.
TEST(ButtonMessage, MessagesBecomeButtonEvents)
{
    const MessageCase cases[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON, {{1, true, 0}}},
        {WM_LBUTTONUP, MK_LBUTTON, {{1, false, kButton1}}},
        {WM_LBUTTONUP, 0, {{1, false, kButton1}}},
        {WM_RBUTTONDOWN, MK_RBUTTON, {{3, true, 0}}},
        {WM_RBUTTONUP, MK_RBUTTON, {{3, false, kButton3}}},
        {WM_MBUTTONDOWN, MK_MBUTTON, {{2, true, 0}}},
        {WM_MBUTTONUP, MK_MBUTTON, {{2, false, kButton2}}},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, {{1, true, 0}, {1, false, kButton1}, {1, true, 0}, {1, false, kButton1}}},
        {WM_RBUTTONDBLCLK, MK_RBUTTON, {{3, true, 0}, {3, false, kButton3}, {3, true, 0}, {3, false, kButton3}}},
        {WM_MBUTTONDBLCLK, MK_MBUTTON, {{2, true, 0}, {2, false, kButton2}, {2, true, 0}, {2, false, kButton2}}},
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_RBUTTON | 0x4 | 0x8, {{1, true, kButton3 | kShift | kControl}}},
    };
    for (const MessageCase& c : cases)
        EXPECT_EQ(buttonEventsForMessage(c.message, c.wParam), c.events) << "message 0x" << std::hex << c.message;
}

TEST(ButtonMessage, OtherMessagesSendNothing)
{
    for (quint32 message : {WM_MOUSEMOVE, WM_MOUSEWHEEL, WM_XBUTTONDOWN, WM_KEYDOWN, 0u, 0x0200u + 0x20u})
        EXPECT_TRUE(buttonEventsForMessage(message, MK_LBUTTON).empty()) << "message 0x" << std::hex << message;
}

TEST(ButtonMessage, LParamPacksASignedPoint)
{
    EXPECT_EQ(pointFromLParam((20 << 16) | 10), QPoint(10, 20));
    EXPECT_EQ(pointFromLParam((1079 << 16) | 1919), QPoint(1919, 1079));
    EXPECT_EQ(pointFromLParam(0), QPoint(0, 0));
    EXPECT_EQ(pointFromLParam((qint64(0xFFFE) << 16) | 0xFFFF), QPoint(-1, -2));
    EXPECT_EQ(pointFromLParam((qint64(1) << 32) | (5 << 16) | 6), QPoint(6, 5));
}

} // namespace
