#include "platform/x11/mousesteps.h"

#include "platform/winconst.h"

#include <gtest/gtest.h>

namespace platform::x11 {
// Found by argument lookup, so it lives beside the type.
void PrintTo(const MouseStep& s, std::ostream* os)
{
    static const char* kinds[] = {"MoveTo", "MoveBy", "Button"};
    *os << kinds[s.kind] << '(' << s.x << ',' << s.y << " b" << s.button << (s.press ? " down" : " up") << ')';
}
} // namespace platform::x11

namespace {

using namespace platform;
using platform::x11::MouseStep;
using platform::x11::mouseSteps;
using platform::x11::pixelFromNormalised;

MouseStep moveTo(int x, int y) { return {MouseStep::MoveTo, x, y, 0, false}; }
MouseStep moveBy(int x, int y) { return {MouseStep::MoveBy, x, y, 0, false}; }
MouseStep press(int button) { return {MouseStep::Button, 0, 0, button, true}; }
MouseStep release(int button) { return {MouseStep::Button, 0, 0, button, false}; }

// The program normalises with x * 65536 / extent, truncating; every pixel of
// every extent must come back exactly, the edges included.
TEST(MouseSteps, NormalisedCoordinatesComeBackToTheirPixel)
{
    for (int extent : {1, 2, 3, 640, 768, 800, 1024, 1080, 1366, 1440, 1920, 2560, 3840, 7680, 65536}) {
        for (int x = 0; x < extent; ++x) {
            const int n = int(qint64(x) * 65536 / extent);
            ASSERT_EQ(pixelFromNormalised(n, extent), x) << "extent " << extent << " n " << n;
        }
    }
}

TEST(MouseSteps, NormalisedCoordinatesBeyondTheScreenAreClamped)
{
    EXPECT_EQ(pixelFromNormalised(65536, 1920), 1919);
    EXPECT_EQ(pixelFromNormalised(65535, 1920), 1919);
    EXPECT_EQ(pixelFromNormalised(200000, 1080), 1079);
    EXPECT_EQ(pixelFromNormalised(-1, 1920), 0);
    EXPECT_EQ(pixelFromNormalised(-70000, 1920), 0);
    EXPECT_EQ(pixelFromNormalised(100, 0), 0);
}

struct StepCase {
    const char* name;
    quint32 flags;
    int dx;
    int dy;
    qint32 data;
    std::vector<MouseStep> steps;
};

TEST(MouseSteps, FlagsBecomeStepsInOrder)
{
    const QSize screen(1920, 1080);
    const StepCase cases[] = {
        {"absolute move", MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 32768, 32768, 0, {moveTo(960, 540)}},
        {"relative move", MOUSEEVENTF_MOVE, 5, -7, 0, {moveBy(5, -7)}},
        {"absolute without move does not move", MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN, 100, 100, 0,
         {press(1)}},
        {"left click", 0x8006, 0, 0, 0, {press(1), release(1)}},
        {"right click", 0x8018, 0, 0, 0, {press(3), release(3)}},
        {"middle click", 0x8060, 0, 0, 0, {press(2), release(2)}},
        {"left up only", MOUSEEVENTF_LEFTUP, 0, 0, 0, {release(1)}},
        {"move then click", 0x8007, 0, 65535, 0, {moveTo(0, 1079), press(1), release(1)}},
        {"x button 1", 0x8180, 0, 0, qint32(XBUTTON1), {press(8), release(8)}},
        {"x button 2", 0x8180, 0, 0, qint32(XBUTTON2), {press(9), release(9)}},
        {"x down without a button", MOUSEEVENTF_XDOWN, 0, 0, 0, {}},
        {"wheel two notches away", MOUSEEVENTF_WHEEL, 0, 0, 240, {press(4), release(4), press(4), release(4)}},
        {"wheel one notch towards", MOUSEEVENTF_WHEEL, 0, 0, -120, {press(5), release(5)}},
        {"wheel of zero", MOUSEEVENTF_WHEEL, 0, 0, 0, {}},
        {"wheel below a notch", MOUSEEVENTF_WHEEL, 0, 0, 119, {}},
        {"all buttons at once", 0x007E, 0, 0, 0, {press(1), release(1), press(3), release(3), press(2), release(2)}},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(mouseSteps(c.flags, c.dx, c.dy, c.data, screen), c.steps) << c.name;
}

} // namespace
