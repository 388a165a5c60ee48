#include "xprobewindow.h"
#include "xtools.h"

#include "platform/platform.h"
#include "platform/winconst.h"

#include "support/openboxguard.h"
#include "support/probeprocess.h"
#include "support/qtprinters.h"
#include "support/waits.h"
#include "support/winprinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

const QString kLogoTitle = QStringLiteral("Tarnwick logo");

bool contains(const WinRect& r, const QPoint& p)
{
    return p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom;
}

// An xlogo window of 200 x 150 at (300, 200), with or without openbox around
// it. Everything the backend says is checked against xwininfo.
class X11Windows : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (withManager()) {
            m_openbox = std::make_unique<testsupport::OpenboxGuard>();
            ASSERT_TRUE(m_openbox->running()) << m_openbox->error().toStdString();
        }
        m_logo = std::make_unique<testsupport::ProbeProcess>(
            QStringLiteral("xlogo"),
            QStringList{QStringLiteral("-geometry"), QStringLiteral("200x150+300+200"), QStringLiteral("-title"),
                        kLogoTitle});
        m_root = xtools::windowInfo({QStringLiteral("-root")}).id;
        ASSERT_NE(m_root, 0u);
        // Mapped, and framed when a manager runs.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const xtools::WindowInfo info = xtools::windowInfo({QStringLiteral("-name"), kLogoTitle});
            m_client = info.id;
            return info.found && info.width == 200 && (!withManager() || xtools::parentOf(m_client) != m_root);
        }));
        m_frame = m_client;
        while (xtools::parentOf(m_frame) != m_root && xtools::parentOf(m_frame) != 0)
            m_frame = xtools::parentOf(m_frame);
        if (withManager()) {
            ASSERT_NE(m_frame, m_client);
        }
    }

    bool withManager() const { return GetParam(); }

    std::unique_ptr<testsupport::OpenboxGuard> m_openbox;
    std::unique_ptr<testsupport::ProbeProcess> m_logo;
    quint64 m_root = 0;
    quint64 m_client = 0;
    quint64 m_frame = 0; // the root's child that holds the client
};

TEST_P(X11Windows, TheClientIsTheTopLevelWindow)
{
    WindowSystem& windows = current().windows();
    EXPECT_EQ(windows.findWindow(QStringLiteral("XLogo"), kLogoTitle), m_client);
    EXPECT_EQ(windows.windowText(m_client), kLogoTitle);
    EXPECT_EQ(windows.className(m_client), QStringLiteral("XLogo"));
    EXPECT_EQ(windows.parent(m_client), 0u);
    EXPECT_EQ(windows.parent(m_root), 0u);
    EXPECT_EQ(windows.parent(0), 0u);
}

TEST_P(X11Windows, FindingNeedsTheExactClassAndTitle)
{
    WindowSystem& windows = current().windows();
    EXPECT_EQ(windows.findWindow(QStringLiteral("xlogo"), kLogoTitle), 0u) << "the instance name is not the class";
    EXPECT_EQ(windows.findWindow(QStringLiteral("XLogo"), QStringLiteral("Tarnwick")), 0u);
    EXPECT_EQ(windows.findWindow(QStringLiteral("XLogo"), kLogoTitle + QLatin1Char(' ')), 0u);
    EXPECT_EQ(windows.findWindow(QString(), kLogoTitle), 0u);
}

// The outer rectangle includes the frame: it is the root child's rectangle.
TEST_P(X11Windows, TheOuterRectangleIsTheFramesRectangle)
{
    WinRect rect;
    ASSERT_TRUE(current().windows().windowRect(m_client, &rect));
    EXPECT_EQ(rect, xtools::windowInfo(m_frame).outerRect());
    if (!withManager()) {
        EXPECT_EQ(rect, (WinRect{300, 200, 502, 352})) << "xlogo keeps its border of 1 without a manager";
    }
}

TEST_P(X11Windows, ThePointFindsTheDeepestWindowBelowTheClient)
{
    WindowSystem& windows = current().windows();
    const xtools::WindowInfo client = xtools::windowInfo(m_client);
    const QPoint inside(client.x + client.border + 100, client.y + client.border + 75);
    quint64 deepest = m_client;
    for (quint64 child : xtools::childrenOf(m_client)) {
        if (contains(xtools::windowInfo(child).outerRect(), inside))
            deepest = child;
    }
    ASSERT_NE(deepest, m_client) << "xlogo draws into a child window";
    EXPECT_EQ(windows.windowFromPoint(inside.x(), inside.y()), deepest);
    EXPECT_EQ(windows.parent(deepest), m_client);

    WinRect childRect;
    ASSERT_TRUE(windows.windowRect(deepest, &childRect));
    EXPECT_EQ(childRect, xtools::windowInfo(deepest).outerRect());
}

// Only under a window manager: the frame's title bar and borders.
class X11FramedWindows : public X11Windows {};

TEST_P(X11FramedWindows, TheFrameStandsForItsClient)
{
    WinRect outer;
    ASSERT_TRUE(current().windows().windowRect(m_client, &outer));
    const xtools::WindowInfo client = xtools::windowInfo(m_client);
    ASSERT_GT(client.y, outer.top + 3) << "openbox draws a title bar above the client";
    EXPECT_EQ(current().windows().windowFromPoint(outer.left + 50, outer.top + 3), m_client);
    EXPECT_EQ(current().windows().windowFromPoint(outer.left, outer.bottom - 1), m_client);
}

TEST_P(X11Windows, TheBareDesktopIsTheRoot)
{
    WindowSystem& windows = current().windows();
    EXPECT_EQ(windows.windowFromPoint(5, 5), m_root);
    const xtools::WindowInfo root = xtools::windowInfo(m_root);
    EXPECT_EQ(windows.screenSize(), QSize(root.width, root.height));
    WinRect rect;
    ASSERT_TRUE(windows.windowRect(m_root, &rect));
    EXPECT_EQ(rect, (WinRect{0, 0, 1920, 1080}));
}

// Windows of other programs vanish at any moment; asking about them must
// neither crash nor poison the answers that follow.
TEST_P(X11Windows, VanishedWindowsGiveEmptyAnswers)
{
    WindowSystem& windows = current().windows();
    const xtools::WindowInfo child = xtools::windowInfo(xtools::childrenOf(m_client).value(0));
    m_logo.reset();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !xtools::windowInfo({QStringLiteral("-name"), kLogoTitle}).found; }));

    for (quint64 gone : {m_client, child.id, quint64(0x7ffffff0)}) {
        WinRect rect;
        EXPECT_FALSE(windows.windowRect(gone, &rect));
        EXPECT_EQ(windows.windowText(gone), QString());
        EXPECT_EQ(windows.className(gone), QString());
        EXPECT_EQ(windows.parent(gone), 0u);
        EXPECT_FALSE(windows.postMessage(gone, WM_LBUTTONDOWN, MK_LBUTTON, (10 << 16) | 10));
    }
    EXPECT_EQ(windows.findWindow(QStringLiteral("XLogo"), kLogoTitle), 0u);
    WinRect rect;
    EXPECT_TRUE(windows.windowRect(m_root, &rect));
    EXPECT_EQ(windows.windowFromPoint(350, 250), m_root);
}

std::string managerName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Openbox" : "NoManager";
}

INSTANTIATE_TEST_SUITE_P(WindowManager, X11Windows, ::testing::Values(false, true), managerName);
INSTANTIATE_TEST_SUITE_P(WindowManager, X11FramedWindows, ::testing::Values(true), managerName);

// The UTF-8 title wins over the legacy one, which is still read when alone.
TEST(X11WindowTitles, PreferTheUtf8Title)
{
    XProbeWindow probe({QStringLiteral("--title"), QStringLiteral("探针 ✓ probe"), QStringLiteral("--legacy-title"),
                        QStringLiteral("legacy"), QStringLiteral("--class"), QStringLiteral("TarnwickTitles"),
                        QStringLiteral("--child"), QStringLiteral("50x40+10+10"),
                        QStringLiteral("--geometry"), QStringLiteral("300x200+600+300")});
    ASSERT_TRUE(probe.ready());
    WindowSystem& windows = current().windows();
    EXPECT_EQ(windows.windowText(probe.window()), QStringLiteral("探针 ✓ probe"));
    EXPECT_EQ(windows.findWindow(QStringLiteral("TarnwickTitles"), QStringLiteral("探针 ✓ probe")), probe.window());
    EXPECT_EQ(windows.findWindow(QStringLiteral("TarnwickTitles"), QStringLiteral("legacy")), 0u);
    EXPECT_EQ(windows.windowFromPoint(620, 320), probe.child());
    EXPECT_EQ(windows.windowFromPoint(700, 400), probe.window());
    EXPECT_EQ(windows.parent(probe.child()), probe.window());
    EXPECT_EQ(windows.windowText(probe.child()), QString());
}

} // namespace
