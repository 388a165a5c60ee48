#include "xtools.h"

#include "platform/platform.h"
#include "platform/winconst.h"

#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/waits.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// The test server's screen is 1920 x 1080.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

int normalise(int pixel, int extent)
{
    return int(qint64(pixel) * 65536 / extent);
}

bool pointerReaches(const QPoint& expected)
{
    return testsupport::waitUntil([&] { return xtools::pointerLocation() == expected; });
}

// The program normalises a screen point and the backend takes it back: the
// pointer lands on that very pixel, the edges and their neighbours included.
TEST(X11Pointer, AbsoluteMovesLandOnTheirPixel)
{
    const QPoint points[] = {{0, 0},     {1, 1},        {1918, 1078}, {1919, 1079}, {960, 540},
                             {1, 1078},  {1918, 1},     {0, 1079},    {1919, 0},    {123, 457},
                             {1000, 999}, {1917, 1077}, {641, 359}};
    InputInjector& input = current().input();
    for (const QPoint& p : points) {
        input.mouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, normalise(p.x(), kWidth),
                         normalise(p.y(), kHeight), 0);
        EXPECT_TRUE(pointerReaches(p)) << "expected " << p.x() << "," << p.y() << " xdotool says "
                                       << xtools::pointerLocation().x() << "," << xtools::pointerLocation().y();
        EXPECT_EQ(input.cursorPos(), p);
    }
}

TEST(X11Pointer, AbsoluteMovesBeyondTheScreenStopAtItsEdge)
{
    InputInjector& input = current().input();
    input.mouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 65536, 65536, 0);
    EXPECT_TRUE(pointerReaches(QPoint(1919, 1079)));
    input.mouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, -100, 70000, 0);
    EXPECT_TRUE(pointerReaches(QPoint(0, 1079)));
}

TEST(X11Pointer, RelativeMovesShiftThePointer)
{
    InputInjector& input = current().input();
    input.setCursorPos(500, 400);
    ASSERT_TRUE(pointerReaches(QPoint(500, 400)));
    // Small steps: pointer acceleration leaves moves below its threshold alone.
    input.mouseEvent(MOUSEEVENTF_MOVE, 2, -1, 0);
    EXPECT_TRUE(pointerReaches(QPoint(502, 399)));
    input.mouseEvent(MOUSEEVENTF_MOVE, -2, 2, 0);
    EXPECT_TRUE(pointerReaches(QPoint(500, 401)));
}

TEST(X11Pointer, CursorPositionAgreesWithXdotool)
{
    InputInjector& input = current().input();
    const QPoint points[] = {{0, 0}, {1919, 1079}, {777, 333}};
    for (const QPoint& p : points) {
        input.setCursorPos(p.x(), p.y());
        EXPECT_TRUE(pointerReaches(p));
    }
    const auto moved = testsupport::runCommand(QStringLiteral("xdotool"),
                                               {QStringLiteral("mousemove"), QStringLiteral("345"),
                                                QStringLiteral("678")});
    ASSERT_TRUE(moved.finished) << moved.err.toStdString();
    EXPECT_TRUE(testsupport::waitUntil([&] { return input.cursorPos() == QPoint(345, 678); }))
        << input.cursorPos().x() << "," << input.cursorPos().y();
}

} // namespace
