#include "xprobewindow.h"
#include "xtools.h"

#include "platform/platform.h"
#include "platform/winconst.h"

#include "support/qtprinters.h"
#include "support/waits.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// The probe window spans (100, 100) to (500, 400); the pointer rests at
// (300, 250), which is (200, 150) inside it.
class X11Buttons : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_probe.ready());
        current().input().setCursorPos(300, 250);
        ASSERT_TRUE(testsupport::waitUntil([] { return xtools::pointerLocation() == QPoint(300, 250); }));
    }

    XProbeWindow m_probe{{QStringLiteral("--geometry"), QStringLiteral("400x300+100+100")}};
};

struct ButtonCase {
    const char* name;
    quint32 flags;
    qint32 data;
    QStringList lines; // what the probe prints, state mask last
};

// Every button of the vocabulary, in order, at the pointer; a wheel of zero
// sends nothing, so the lines of the cases follow each other without gaps.
TEST_F(X11Buttons, EachButtonArrivesInOrder)
{
    const ButtonCase cases[] = {
        {"left click", 0x8006, 0, {"press 1 200 150 0", "release 1 200 150 256"}},
        {"right click", 0x8018, 0, {"press 3 200 150 0", "release 3 200 150 1024"}},
        {"middle click", 0x8060, 0, {"press 2 200 150 0", "release 2 200 150 512"}},
        {"left press", 0x8002, 0, {"press 1 200 150 0"}},
        {"left release", 0x8004, 0, {"release 1 200 150 256"}},
        {"right press", 0x8008, 0, {"press 3 200 150 0"}},
        {"right release", 0x8010, 0, {"release 3 200 150 1024"}},
        {"wheel of zero", MOUSEEVENTF_WHEEL, 0, {}},
        {"wheel two notches up", MOUSEEVENTF_WHEEL, 240,
         {"press 4 200 150 0", "release 4 200 150 2048", "press 4 200 150 0", "release 4 200 150 2048"}},
        {"wheel one notch down", MOUSEEVENTF_WHEEL, -120, {"press 5 200 150 0", "release 5 200 150 4096"}},
        {"extended button 1", 0x8180, qint32(XBUTTON1), {"press 8 200 150 0", "release 8 200 150 0"}},
        {"extended button 2", 0x8180, qint32(XBUTTON2), {"press 9 200 150 0", "release 9 200 150 0"}},
    };
    InputInjector& input = current().input();
    QStringList expected;
    for (const ButtonCase& c : cases) {
        // Coordinates without MOVE are ignored: the button acts at the pointer.
        input.mouseEvent(c.flags, 12345, 54321, c.data);
        expected += c.lines;
    }
    // Joined, so that a failure shows the lines that differ.
    EXPECT_EQ(m_probe.events().takeLines(expected.size()).join('\n'), expected.join('\n'));
    EXPECT_EQ(xtools::pointerLocation(), QPoint(300, 250));
    // A right click as a marker: a stray late event would arrive before it.
    input.mouseEvent(0x8018, 0, 0, 0);
    EXPECT_EQ(m_probe.events().takeLines(2), (QStringList{"press 3 200 150 0", "release 3 200 150 1024"}))
        << "nothing else follows the cases' lines";
}

TEST_F(X11Buttons, MoveWithAClickClicksAtTheNewPoint)
{
    current().input().mouseEvent(0x8007, int(150 * 65536 / 1920), int(120 * 65536 / 1080), 0);
    EXPECT_EQ(m_probe.events().takeLines(2), (QStringList{"press 1 50 20 0", "release 1 50 20 256"}));
    EXPECT_EQ(xtools::pointerLocation(), QPoint(150, 120));
}

} // namespace
