#include "platform/sim/simdesktop.h"
#include "platform/winconst.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <future>
#include <thread>
#include <vector>

using namespace platform;
using testsupport::SimDesktopTest;

namespace {

using Kind = SimEvent::Kind;

struct ScreenCase {
    int width;
    int height;
};

TEST(SimInputTest, AbsoluteMoveLandsOnEveryPixelTheProgramNormalises)
{
    const ScreenCase screens[] = {{1920, 1080}, {1366, 768}, {1280, 1024}, {3840, 2160}, {800, 600}, {1, 1}};
    for (const ScreenCase& s : screens) {
        SimDesktop desktop(QSize(s.width, s.height));
        for (int x = 0; x < s.width; ++x) {
            const int n = int(qint64(x) * 65536 / s.width);
            desktop.simInput().mouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, n, 0, 0);
            ASSERT_EQ(desktop.simInput().cursorPos().x(), x) << s.width << " wide, n=" << n;
        }
        for (int y = 0; y < s.height; ++y) {
            const int n = int(qint64(y) * 65536 / s.height);
            desktop.simInput().mouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, n, 0);
            ASSERT_EQ(desktop.simInput().cursorPos().y(), y) << s.height << " high, n=" << n;
        }
    }
}

TEST(SimInputTest, PixelFromAbsoluteRoundsUp)
{
    struct Case {
        int normalised, extent, pixel;
    };
    const Case cases[] = {
        {0, 1920, 0},        {1, 1920, 1},         {34, 1920, 1},       {35, 1920, 2},
        {32768, 1920, 960},  {32768, 1080, 540},   {65535, 1920, 1920}, {65536, 1920, 1920},
        {-1, 1920, 0},       {-70000, 1920, -2050}, {2147483647, 1920, 62914560},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimInput::pixelFromAbsolute(c.normalised, c.extent), c.pixel) << c.normalised << "/" << c.extent;
}

TEST_F(SimDesktopTest, PointerMovesOnlyWithMoveAndStaysOnTheScreen)
{
    struct Step {
        const char* what;
        quint32 flags;
        int dx, dy;
        QPoint expected;
    };
    const Step steps[] = {
        {"absolute to the centre", MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 32768, 32768, {960, 540}},
        {"absolute click without move", MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE, 0, 0,
         {960, 540}},
        {"relative", MOUSEEVENTF_MOVE, -60, 40, {900, 580}},
        {"relative past the left and bottom edges", MOUSEEVENTF_MOVE, -5000, 5000, {0, 1079}},
        {"absolute beyond the far corner", MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 70000, 70000, {1919, 1079}},
        {"absolute negative", MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, -100, -100, {0, 0}},
        {"wheel", MOUSEEVENTF_WHEEL, 10, 10, {0, 0}},
    };
    for (const Step& s : steps) {
        sim().simInput().mouseEvent(s.flags, s.dx, s.dy, 0);
        EXPECT_EQ(sim().simInput().cursorPos(), s.expected) << s.what;
    }
    sim().simInput().setCursorPos(5000, -3);
    EXPECT_EQ(sim().simInput().cursorPos(), QPoint(1919, 0));
    sim().simWindows().setScreenSize(QSize(800, 600));
    sim().simInput().setCursorPos(1000, 1000);
    EXPECT_EQ(sim().simInput().cursorPos(), QPoint(799, 599));

    const std::vector<SimEvent> cursorMoves = sim().log().entries(Kind::SetCursorPos);
    ASSERT_EQ(cursorMoves.size(), 2u);
    EXPECT_EQ(cursorMoves[0], SimEvent::cursorPos(5000, -3)) << "the log keeps the requested point";
}

TEST_F(SimDesktopTest, ButtonsAndKeysAreDownBetweenPressAndRelease)
{
    using Button = SimInput::Button;
    SimInput& input = sim().simInput();

    input.mouseEvent(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE, 0, 0, 0);
    input.mouseEvent(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0);
    input.mouseEvent(MOUSEEVENTF_XDOWN, 0, 0, qint32(XBUTTON2));
    EXPECT_TRUE(input.isButtonDown(Button::Left));
    EXPECT_TRUE(input.isButtonDown(Button::Right));
    EXPECT_FALSE(input.isButtonDown(Button::Middle));
    EXPECT_FALSE(input.isButtonDown(Button::X1));
    EXPECT_TRUE(input.isButtonDown(Button::X2));

    input.mouseEvent(MOUSEEVENTF_LEFTUP, 0, 0, 0);
    input.mouseEvent(MOUSEEVENTF_XUP, 0, 0, qint32(XBUTTON2));
    input.mouseEvent(MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_MIDDLEUP, 0, 0, 0);
    EXPECT_FALSE(input.isButtonDown(Button::Left));
    EXPECT_TRUE(input.isButtonDown(Button::Right));
    EXPECT_FALSE(input.isButtonDown(Button::Middle)) << "a click in one event ends up";
    EXPECT_FALSE(input.isButtonDown(Button::X2));

    input.keybdEvent('A', 0x1E, KEYEVENTF_EXTENDEDKEY);
    input.keybdEvent(0xA2, 0x1D, 0);
    EXPECT_TRUE(input.isKeyDown('A'));
    EXPECT_TRUE(input.isKeyDown(0xA2));
    EXPECT_FALSE(input.isKeyDown('B'));
    input.keybdEvent('A', 0x1E, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    EXPECT_FALSE(input.isKeyDown('A'));
    EXPECT_TRUE(input.isKeyDown(0xA2));
    input.keybdEvent(300, 0, 0);
    EXPECT_FALSE(input.isKeyDown(300));

    const std::vector<SimEvent> keys = sim().log().entries(Kind::Key);
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0], SimEvent::key('A', 0x1E, KEYEVENTF_EXTENDEDKEY));
    EXPECT_EQ(keys[3], SimEvent::key(300, 0, 0));
}

TEST_F(SimDesktopTest, ScanCodesFollowAUsKeyboard)
{
    struct Case {
        int vk, scan;
    };
    const Case cases[] = {{'A', 0x1E}, {'V', 0x2F}, {'0', 0x0B}, {0x11, 0x1D}, {0x10, 0x2A}, {0xA1, 0x36},
                          {0x0D, 0x1C}, {0x70, 0x3B}, {0x7B, 0x58}, {0x20, 0x39}, {0x07, 0}, {0xFF, 0}, {-1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(sim().input().scanCode(c.vk), c.scan) << "vk " << c.vk;
}

class SimWindowsTest : public SimDesktopTest {
protected:
    SimWindowsTest()
    {
        SimWindows& w = sim().simWindows();
        m_back = w.addWindow({100, 100, 900, 700}, "Back", "BackClass");
        m_front = w.addWindow({500, 300, 1300, 900}, "Front", "FrontClass");
        m_panel = w.addWindow({520, 340, 800, 600}, "Panel", "PanelClass", m_front);
        m_button = w.addWindow({540, 360, 640, 400}, "OK", "Button", m_panel);
        m_hiddenChild = w.addWindow({1000, 400, 1200, 500}, "Hidden", "HiddenClass", m_front);
        w.setVisible(m_hiddenChild, false);
    }

    WindowHandle m_back = 0, m_front = 0, m_panel = 0, m_button = 0, m_hiddenChild = 0;
};

TEST_F(SimWindowsTest, WindowFromPointFindsTheDeepestVisibleWindowTopmostFirst)
{
    struct Case {
        const char* what;
        int x, y;
        WindowHandle expected;
    };
    const Case cases[] = {
        {"only the back window", 150, 150, m_back},
        {"front covers back", 600, 320, m_front},
        {"child of front", 700, 500, m_panel},
        {"grandchild", 560, 380, m_button},
        {"hidden child is skipped", 1100, 450, m_front},
        {"right and bottom edges are outside", 1300, 899, SimWindows::kRootWindow},
        {"desktop", 1500, 50, SimWindows::kRootWindow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sim().windows().windowFromPoint(c.x, c.y), c.expected) << c.what;

    sim().simWindows().raise(m_back);
    EXPECT_EQ(sim().windows().windowFromPoint(600, 320), m_back) << "raised above front";
    sim().simWindows().setVisible(m_back, false);
    EXPECT_EQ(sim().windows().windowFromPoint(600, 320), m_front);
}

TEST_F(SimWindowsTest, ParentsTitlesClassesAndRectangles)
{
    WindowSystem& w = sim().windows();
    EXPECT_EQ(w.parent(m_button), m_panel);
    EXPECT_EQ(w.parent(m_panel), m_front);
    EXPECT_EQ(w.parent(m_front), 0u);
    EXPECT_EQ(w.parent(SimWindows::kRootWindow), 0u);
    EXPECT_EQ(w.windowText(m_front), "Front");
    EXPECT_EQ(w.className(m_button), "Button");

    WinRect rect;
    ASSERT_TRUE(w.windowRect(SimWindows::kRootWindow, &rect));
    EXPECT_EQ(rect, (WinRect{0, 0, 1920, 1080}));
    ASSERT_TRUE(w.windowRect(m_panel, &rect));
    EXPECT_EQ(rect, (WinRect{520, 340, 800, 600}));
    EXPECT_FALSE(w.windowRect(0x9999, &rect));
    EXPECT_EQ(w.screenSize(), QSize(1920, 1080));
}

TEST_F(SimWindowsTest, MovingAWindowCarriesItsChildren)
{
    ASSERT_TRUE(sim().simWindows().setWindowRect(m_front, {0, 0, 800, 600}));
    WinRect rect;
    ASSERT_TRUE(sim().windows().windowRect(m_button, &rect));
    EXPECT_EQ(rect, (WinRect{40, 60, 140, 100}));
    EXPECT_EQ(sim().windows().windowFromPoint(50, 70), m_button);
}

TEST_F(SimWindowsTest, ClosingAWindowRemovesItsDescendants)
{
    ASSERT_TRUE(sim().simWindows().closeWindow(m_front));
    WinRect rect;
    EXPECT_FALSE(sim().windows().windowRect(m_front, &rect));
    EXPECT_FALSE(sim().windows().windowRect(m_button, &rect));
    EXPECT_EQ(sim().windows().windowFromPoint(560, 380), m_back);
    EXPECT_EQ(sim().windows().findWindow("FrontClass", "Front"), 0u);
    EXPECT_FALSE(sim().simWindows().closeWindow(m_front));
    EXPECT_EQ(sim().simWindows().addWindow({0, 0, 1, 1}, "x", "y", m_panel), 0u) << "parent gone";
}

TEST_F(SimWindowsTest, FindWindowMatchesTopLevelClassAndTitleExactly)
{
    WindowSystem& w = sim().windows();
    EXPECT_EQ(w.findWindow("FrontClass", "Front"), m_front);
    EXPECT_EQ(w.findWindow("BackClass", "Back"), m_back);
    EXPECT_EQ(w.findWindow("FrontClass", "Back"), 0u);
    EXPECT_EQ(w.findWindow("frontclass", "Front"), 0u);
    EXPECT_EQ(w.findWindow("FrontClass", "Front "), 0u);
    EXPECT_EQ(w.findWindow("PanelClass", "Panel"), 0u) << "children are not top-level";
    sim().simWindows().setVisible(m_back, false);
    EXPECT_EQ(w.findWindow("BackClass", "Back"), m_back) << "hidden windows are found too";
}

TEST_F(SimWindowsTest, PostedButtonMessagesAreLoggedOnlyWhenDelivered)
{
    WindowSystem& w = sim().windows();
    EXPECT_TRUE(w.postMessage(m_front, WM_LBUTTONDOWN, MK_LBUTTON, 0x00140010));
    EXPECT_TRUE(w.postMessage(m_front, WM_MBUTTONDBLCLK, MK_MBUTTON, 0));
    EXPECT_FALSE(w.postMessage(m_front, WM_KEYDOWN, 0, 0)) << "not a button message";
    EXPECT_FALSE(w.postMessage(0x9999, WM_LBUTTONDOWN, MK_LBUTTON, 0)) << "no such window";
    EXPECT_EQ(sim().log().entries(), (std::vector<SimEvent>{SimEvent::post(m_front, WM_LBUTTONDOWN, 1, 0x00140010),
                                                            SimEvent::post(m_front, WM_MBUTTONDBLCLK, 16, 0)}));
}

TEST_F(SimDesktopTest, VirtualClockAdvancesBySleepsAndStampsTheLog)
{
    SimClock& clock = sim().simClock();
    EXPECT_EQ(clock.nowMs(), 0);
    EXPECT_EQ(clock.epochMs(), SimClock::kDefaultEpochMs);
    sim().input().setCursorPos(1, 1);
    clock.sleepMs(80);
    sim().input().setCursorPos(2, 2);
    clock.sleepMs(-5);
    clock.sleepMs(0);
    sim().input().setCursorPos(3, 3);
    clock.sleepMs(1000);

    const std::vector<SimEvent> log = sim().log().entries();
    ASSERT_EQ(log.size(), 7u);
    const qint64 times[] = {0, 0, 80, 80, 80, 80, 80};
    for (size_t i = 0; i < log.size(); ++i)
        EXPECT_EQ(log[i].timeMs, times[i]) << log[i].describe().toStdString();
    EXPECT_EQ(log[3], SimEvent::sleep(0)) << "a negative sleep sleeps 0";
    EXPECT_EQ(clock.nowMs(), 1080);
    EXPECT_EQ(clock.epochMs(), SimClock::kDefaultEpochMs + 1080);

    clock.setEpochMs(5000);
    EXPECT_EQ(clock.epochMs(), 5000);
    clock.sleepMs(250);
    EXPECT_EQ(clock.epochMs(), 5250);
    EXPECT_EQ(clock.nowMs(), 1330) << "setting the calendar does not move simulated time";
}

TEST_F(SimDesktopTest, PacedSleepAlsoBlocksForReal)
{
    sim().simClock().setPaced(true);
    QElapsedTimer timer;
    timer.start();
    sim().clock().sleepMs(30);
    EXPECT_GE(timer.elapsed(), 29);
    EXPECT_EQ(sim().simClock().nowMs(), 30);
}

TEST_F(SimDesktopTest, LogCollectsEventsFromManyThreadsInOrderPerThread)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i) {
                sim().input().keybdEvent(t, i, 0);
                sim().clock().sleepMs(1);
            }
        });
    }
    EXPECT_TRUE(sim().log().waitForSize(2 * kThreads * kEach));
    for (std::thread& t : threads)
        t.join();

    const std::vector<SimEvent> log = sim().log().entries();
    ASSERT_EQ(log.size(), size_t(2 * kThreads * kEach));
    std::vector<int> next(kThreads, 0);
    qint64 lastTime = 0;
    for (const SimEvent& e : log) {
        EXPECT_GE(e.timeMs, lastTime) << "time never runs backwards";
        lastTime = e.timeMs;
        if (e.kind == Kind::Key) {
            EXPECT_EQ(e.scan, next[size_t(e.vk)]++) << "thread " << e.vk;
        }
    }
    EXPECT_EQ(sim().simClock().nowMs(), kThreads * kEach) << "sleeps of all threads add up on one time line";
}

TEST_F(SimDesktopTest, WaitForSizeGivesUpAtItsLimit)
{
    sim().input().setCursorPos(0, 0);
    EXPECT_TRUE(sim().log().waitForSize(1, 0));
    EXPECT_FALSE(sim().log().waitForSize(2, 50));
    sim().log().clear();
    EXPECT_EQ(sim().log().size(), 0);
}

TEST_F(SimDesktopTest, ClipboardKeepsAndLogsWrites)
{
    UiServices& ui = sim().ui();
    EXPECT_TRUE(ui.setClipboardText("first"));
    EXPECT_TRUE(ui.setClipboardText(QString::fromUtf8("第二")));
    EXPECT_EQ(ui.clipboardText(), QString::fromUtf8("第二"));
    sim().simUi().setClipboardAvailable(false);
    EXPECT_FALSE(ui.setClipboardText("refused"));
    EXPECT_EQ(ui.clipboardText(), QString::fromUtf8("第二"));
    EXPECT_EQ(sim().log().entries(), (std::vector<SimEvent>{SimEvent::clipboard("first"),
                                                            SimEvent::clipboard(QString::fromUtf8("第二"))}));
}

TEST_F(SimDesktopTest, MessageBoxIsLoggedWhenShownAndReturnsWhenAnswered)
{
    sim().ui().messageBox("t0", "no answerer");
    EXPECT_EQ(sim().log().entries(), (std::vector<SimEvent>{SimEvent::messageBox("t0", "no answerer")}));

    std::promise<void> dismiss;
    std::shared_future<void> dismissed = dismiss.get_future().share();
    QStringList seen;
    sim().simUi().setMessageBoxAnswerer([&](const QString& title, const QString& text) {
        seen << title << text;
        dismissed.wait();
    });
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        sim().ui().messageBox("t1", "waits");
        returned = true;
    });
    ASSERT_TRUE(sim().log().waitForSize(2));
    EXPECT_FALSE(returned) << "the box is up until the answerer lets it go";
    dismiss.set_value();
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(seen, (QStringList{"t1", "waits"}));
}

TEST_F(SimDesktopTest, IsInstalledAsThePlatform)
{
    EXPECT_EQ(&current(), &sim());
    EXPECT_EQ(current().name(), "sim");
    EXPECT_EQ(&current().input(), &sim().simInput());
    EXPECT_EQ(&current().windows(), &sim().simWindows());
    EXPECT_EQ(&current().clock(), &sim().simClock());
    EXPECT_EQ(&current().ui(), &sim().simUi());
}

} // namespace
