#include "xtools.h"

#include "platform/platform.h"
#include "platform/winconst.h"

#include "support/openboxguard.h"
#include "support/probeprocess.h"
#include "support/qtprinters.h"
#include "support/waits.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

// A Qt program in another process, with or without openbox framing it; the
// pointer rests far from it at (20, 30) and must stay there.
class X11PostMessage : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            m_openbox = std::make_unique<testsupport::OpenboxGuard>();
            ASSERT_TRUE(m_openbox->running()) << m_openbox->error().toStdString();
        }
        current().input().setCursorPos(20, 30);
        ASSERT_TRUE(testsupport::waitUntil([] { return xtools::pointerLocation() == QPoint(20, 30); }));
        m_probe = std::make_unique<testsupport::ProbeProcess>(
            QStringLiteral(TARNWICK_QTPROBE), QStringList{QStringLiteral("--geometry"),
                                                          QStringLiteral("300,200,400,300")});
        const QRegularExpressionMatch ready =
            m_probe->waitForLine(QRegularExpression(QStringLiteral("^ready (\\d+)$")));
        ASSERT_TRUE(ready.hasMatch());
        m_window = ready.captured(1).toULongLong();
        const quint64 root = xtools::windowInfo({QStringLiteral("-root")}).id;
        if (GetParam()) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return xtools::parentOf(m_window) != root; }));
        }
        ASSERT_TRUE(current().windows().windowRect(m_window, &m_outer));
        const xtools::WindowInfo client = xtools::windowInfo(m_window);
        m_clientOrigin = QPoint(client.x + client.border, client.y + client.border);
    }

    // lParam of a point given in the window's own coordinates, packed
    // relative to its outer rectangle as the clicker computes it.
    qint64 lParamFor(const QPoint& inWindow) const
    {
        const QPoint p = m_clientOrigin + inWindow - QPoint(m_outer.left, m_outer.top);
        return (qint64(p.y()) << 16) | (p.x() & 0xFFFF);
    }

    std::unique_ptr<testsupport::OpenboxGuard> m_openbox;
    std::unique_ptr<testsupport::ProbeProcess> m_probe;
    quint64 m_window = 0;
    WinRect m_outer;
    QPoint m_clientOrigin;
};

struct PostCase {
    const char* name;
    quint32 down;
    quint32 up;
    quint64 wParam;
    QStringList lines;
};

TEST_P(X11PostMessage, ClicksReachTheWindowWithoutMovingThePointer)
{
    const PostCase cases[] = {
        {"left", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, {"press left 200 250", "release left 200 250"}},
        {"right", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, {"press right 200 250", "release right 200 250"}},
        {"middle", WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, {"press middle 200 250", "release middle 200 250"}},
    };
    WindowSystem& windows = current().windows();
    for (const PostCase& c : cases) {
        EXPECT_TRUE(windows.postMessage(m_window, c.down, c.wParam, lParamFor(QPoint(200, 250)))) << c.name;
        EXPECT_TRUE(windows.postMessage(m_window, c.up, c.wParam, lParamFor(QPoint(200, 250)))) << c.name;
        EXPECT_EQ(m_probe->takeLines(c.lines.size()), c.lines) << c.name;
    }
    EXPECT_EQ(xtools::pointerLocation(), QPoint(20, 30));
}

TEST_P(X11PostMessage, ADoubleClickMessageIsADoubleClick)
{
    ASSERT_TRUE(current().windows().postMessage(m_window, WM_LBUTTONDBLCLK, MK_LBUTTON, lParamFor(QPoint(30, 280))));
    EXPECT_EQ(m_probe->takeLines(5), (QStringList{"press left 30 280", "release left 30 280", "press left 30 280",
                                                  "dblclick left 30 280", "release left 30 280"}));
    EXPECT_EQ(xtools::pointerLocation(), QPoint(20, 30));
}

// Single clicks posted one after another stay single clicks.
TEST_P(X11PostMessage, SeparateClicksAreNotMistakenForDoubleClicks)
{
    WindowSystem& windows = current().windows();
    for (int i = 0; i < 2; ++i) {
        windows.postMessage(m_window, WM_LBUTTONDOWN, MK_LBUTTON, lParamFor(QPoint(100, 200)));
        windows.postMessage(m_window, WM_LBUTTONUP, MK_LBUTTON, lParamFor(QPoint(100, 200)));
        EXPECT_EQ(m_probe->takeLines(2), (QStringList{"press left 100 200", "release left 100 200"}));
        // Time must pass between the clicks, more than the double-click
        // interval (400 ms), as it does between a slow clicker's clicks.
        current().clock().sleepMs(600);
    }
}

TEST_P(X11PostMessage, OnlyButtonMessagesArePosted)
{
    WindowSystem& windows = current().windows();
    EXPECT_FALSE(windows.postMessage(m_window, WM_MOUSEMOVE, 0, lParamFor(QPoint(10, 10))));
    EXPECT_FALSE(windows.postMessage(m_window, WM_KEYDOWN, 0x41, 0));
    EXPECT_FALSE(windows.postMessage(0, WM_LBUTTONDOWN, MK_LBUTTON, 0));
    EXPECT_TRUE(m_probe->takeAll().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(WindowManager, X11PostMessage, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Openbox" : "NoManager");
                         });

} // namespace
