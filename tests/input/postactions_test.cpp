#include "input/postactions.h"
#include "inputtest.h"
#include "platform/winconst.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

struct PostCase {
    const char* name;
    std::function<bool(int, int, WindowHandle)> action;
    std::vector<quint32> messages;
    quint64 wParam;
};

TEST_F(InputTest, PostedClicksSendTheirMessagesWithPackedPoints)
{
    const std::vector<PostCase> cases = {
        {"postLeftClick", postLeftClick, {WM_LBUTTONDOWN, WM_LBUTTONUP}, MK_LBUTTON},
        {"postLeftDoubleClick", postLeftDoubleClick, {WM_LBUTTONDBLCLK}, MK_LBUTTON},
        {"postRightClick", postRightClick, {WM_RBUTTONDOWN, WM_RBUTTONUP}, MK_RBUTTON},
        {"postRightDoubleClick", postRightDoubleClick, {WM_RBUTTONDBLCLK}, MK_RBUTTON},
        {"postMiddleClick", postMiddleClick, {WM_MBUTTONDOWN, WM_MBUTTONUP}, MK_MBUTTON},
        {"postMiddleDoubleClick", postMiddleDoubleClick, {WM_MBUTTONDBLCLK}, MK_MBUTTON},
    };
    struct Point {
        int x, y;
        qint64 lParam;
    };
    const Point points[] = {{10, 20, 0x0014000A}, {0, 0, 0}, {65535, 65535, 0xFFFFFFFF}, {-1, 70000, 0x1170FFFF}};

    const WindowHandle window = sim().simWindows().addWindow({100, 50, 700, 450}, "Game", "GameClass");
    placePointer(5, 5);
    for (const PostCase& c : cases) {
        for (const Point& p : points) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
            sim().log().clear();
            EXPECT_TRUE(c.action(p.x, p.y, window));
            std::vector<SimEvent> expected;
            for (quint32 message : c.messages)
                expected.push_back(SimEvent::post(window, message, c.wParam, p.lParam));
            const std::vector<SimEvent> log = events();
            EXPECT_EQ(log, expected);
            if (log.size() == 2) {
                EXPECT_EQ(log[0].timeMs, log[1].timeMs) << "no pause between press and release";
            }
        }
    }
    EXPECT_EQ(pointer(), QPoint(5, 5));

    sim().simWindows().closeWindow(window);
    sim().log().clear();
    for (const PostCase& c : cases)
        EXPECT_FALSE(c.action(10, 20, window)) << c.name;
    EXPECT_TRUE(events().empty());
}

} // namespace
