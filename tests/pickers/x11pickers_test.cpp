#include "hooks/globalhooks.h"
#include "platform/platform.h"
#include "support/openboxguard.h"
#include "support/probeprocess.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/userdriver.h"
#include "support/waits.h"
#include "pickers/commonmouseposwt.h"
#include "pickers/gethwndwindialog.h"
#include "targeting/wininfo.h"
#include "widgets/mylineedit.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

static void initIcons()
{
    Q_INIT_RESOURCE(tarnwick);
}

namespace {

using platform::WindowHandle;
using platform::WinRect;

const QString kTitle = QStringLiteral("拾取测试");

// An xmessage with its "okay" button, framed by openbox, as an independent
// X client; its window is found by its title through xdotool.
class X11PickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initIcons();
        m_openbox = std::make_unique<testsupport::OpenboxGuard>();
        ASSERT_TRUE(m_openbox->running()) << m_openbox->error().toStdString();
        m_message = std::make_unique<testsupport::ProbeProcess>(
            QStringLiteral("xmessage"),
            QStringList{QStringLiteral("-title"), kTitle, QStringLiteral("-geometry"), QStringLiteral("+400+300"),
                        QStringLiteral("Tarnwick picks this window")});
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const testsupport::CommandResult r = testsupport::runCommand(
                QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), kTitle});
            m_client = r.out.trimmed().split('\n').first().toULongLong();
            return m_client != 0 && platform::current().windows().windowRect(m_client, &m_outer)
                && m_outer.left != m_outer.right && platform::current().windows().parent(m_client) == 0;
        }));
        // Framed: the outer rectangle is the frame's, larger than the client.
        WinRect outer;
        ASSERT_TRUE(platform::current().windows().windowRect(m_client, &outer));
        m_outer = outer;
        // The hooks observe from the first install on; start now so that no
        // early event of a drag is missed.
        ASSERT_TRUE(installMouseHook(MouseHook::Recorder));
    }

    void TearDown() override { removeMouseHook(MouseHook::Recorder); }

    // A point over the xmessage's button: the deepest window there is a
    // control inside the client, not the client.
    QPoint buttonPoint()
    {
        return QPoint(m_outer.left + 20, m_outer.bottom - 12);
    }

    std::unique_ptr<testsupport::OpenboxGuard> m_openbox;
    std::unique_ptr<testsupport::ProbeProcess> m_message;
    WindowHandle m_client = 0;
    WinRect m_outer;
};

TEST_F(X11PickerTest, DraggingTheCrosshairOntoAButtonBindsItsTopLevelWindow)
{
    platform::WindowSystem& windows = platform::current().windows();
    const QPoint target = buttonPoint();
    const WindowHandle deepest = windows.windowFromPoint(target.x(), target.y());
    ASSERT_NE(deepest, m_client) << "the point must lie over a control inside the message window";
    ASSERT_NE(windows.parent(deepest), 0u);

    GetHWNDWinDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.getWinBtn()->mapToGlobal(dialog.getWinBtn()->rect().center());
    const QPoint half = (start + target) / 2;

    // The user drags the crosshair from its button onto the target while
    // this thread's event loop runs the pick; each step waits for the pick
    // to have taken the one before.
    userdriver::playUser([&] {
        userdriver::moveTo(start);
        userdriver::xdotool({"mousedown", "1"});
        ASSERT_TRUE(userdriver::uiHolds([] { return isMouseHookInstalled(MouseHook::GetHWNDWin); }));
        userdriver::moveTo(half);
        userdriver::moveTo(target);
        userdriver::moveTo(target + QPoint(1, 0));
        ASSERT_TRUE(userdriver::uiHolds([&dialog] { return dialog.winTitleEdit()->text() == kTitle; }));
        userdriver::xdotool({"mouseup", "1"});
        ASSERT_TRUE(userdriver::uiHolds([] { return !isMouseHookInstalled(MouseHook::GetHWNDWin); }));
    });

    EXPECT_EQ(dialog.winInfo().handle(), m_client);
    EXPECT_EQ(dialog.winInfo().title(), kTitle);
    EXPECT_EQ(dialog.winInfo().className(), "Xmessage");
    EXPECT_EQ(dialog.winTitleEdit()->text(), kTitle);
    dialog.ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(X11PickerTest, APickedPositionInWindowModeIsWindowRelativeAndClamped)
{
    const struct {
        QPoint pointer;
        QPoint expected;
    } cases[] = {
        {QPoint(m_outer.left + 30, m_outer.top + 20), QPoint(30, 20)},
        {QPoint(m_outer.left - 50, m_outer.top + 20), QPoint(0, 20)},
        {QPoint(m_outer.right + 40, m_outer.bottom + 30), QPoint(m_outer.width(), m_outer.height())},
    };
    for (const auto& c : cases) {
        MyLineEdit x;
        MyLineEdit y;
        CommonMousePosWT overlay;
        bool picked = false;
        QTimer::singleShot(0, &overlay, [&] { picked = overlay.pick(MouseHook::Hong, m_client, &x, &y); });
        // Once the veil is up, the user moves over the screen and clicks; the
        // veil takes the click.
        userdriver::playUser([&] {
            ASSERT_TRUE(userdriver::uiHolds([&overlay] { return overlay.isVisible(); }));
            userdriver::moveTo(c.pointer - QPoint(5, 5));
            userdriver::moveTo(c.pointer);
            userdriver::xdotool({"click", "1"});
            ASSERT_TRUE(userdriver::uiHolds([&overlay] { return !overlay.isVisible(); }));
        });
        ASSERT_TRUE(testsupport::waitUntil([&picked] { return picked; }));
        EXPECT_EQ(QPoint(x.text().toInt(), y.text().toInt()), c.expected)
            << "pointer " << c.pointer.x() << "," << c.pointer.y();
    }
    // The clicks went to the veil: the message window is still there.
    WinRect still;
    EXPECT_TRUE(platform::current().windows().windowRect(m_client, &still));
}

} // namespace
