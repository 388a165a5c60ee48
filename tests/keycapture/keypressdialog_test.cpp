#include "hooks/globalhooks.h"
#include "keycapture/keypressdialog.h"
#include "keycapture/mykeylabel.h"
#include "keys/keyname.h"
#include "platform/platform.h"
#include "platform/uiservices.h"
#include "platform/winconst.h"
#include "support/hookfeed.h"
#include "support/logcapture.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::WM_KEYDOWN;
using platform::WM_KEYUP;
using platform::WM_SYSKEYDOWN;
using platform::WM_SYSKEYUP;

class KeyPressDialogTest : public testsupport::SimDesktopTest {
protected:
    void press(int vk, quint32 down = WM_KEYDOWN, quint32 up = WM_KEYUP)
    {
        testsupport::feedKey(sim(), down, vk);
        testsupport::feedKey(sim(), up, vk);
        testsupport::deliverFed();
    }

    testsupport::HookGuard m_hooks;
};

TEST_F(KeyPressDialogTest, OpenedWithNoKeyShowsNoneAndConfirmsNone)
{
    KeyPressDialog dialog(-1);
    EXPECT_EQ(dialog.windowTitle(), "点击键盘选择按键");
    EXPECT_EQ(dialog.keyText(), "无");
    EXPECT_TRUE(isKeyHookInstalled(KeyHook::ChoK)) << "capturing from construction on";
    dialog.show();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.key(), -1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(KeyPressDialogTest, OpenedWithAKeyShowsItsName)
{
    KeyPressDialog dialog(0x77);
    EXPECT_EQ(dialog.keyText(), keyName(0x77));
    EXPECT_EQ(dialog.key(), 0x77);
}

TEST_F(KeyPressDialogTest, TheLastKeyPressedBeforeConfirmingWins)
{
    testsupport::LogCapture log;
    KeyPressDialog dialog(-1);
    dialog.show();
    press('A');
    EXPECT_EQ(dialog.key(), 'A');
    EXPECT_EQ(dialog.keyText(), keyName('A'));
    testsupport::feedKey(sim(), WM_KEYDOWN, 0x74);
    // A release of another key changes nothing.
    testsupport::feedKey(sim(), WM_KEYUP, 'A');
    testsupport::feedKey(sim(), WM_KEYUP, 0x74);
    testsupport::deliverFed();
    EXPECT_EQ(dialog.keyText(), keyName(0x74));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.key(), 0x74);
    EXPECT_TRUE(log.contains("keyboard str is: " + keyName(0x74)));
}

TEST_F(KeyPressDialogTest, KeysTheWindowSystemWouldConsumeAreCapturedToo)
{
    struct Case {
        int vk;
        quint32 down;
        quint32 up;
    };
    const Case cases[] = {
        {0xA4, WM_SYSKEYDOWN, WM_SYSKEYUP}, // left Alt, alone
        {0x73, WM_SYSKEYDOWN, WM_SYSKEYUP}, // F4 with Alt held
        {0x5B, WM_KEYDOWN, WM_KEYUP}, // left Windows key
        {0xA1, WM_KEYDOWN, WM_KEYUP}, // right Shift, left/right told apart
        {0x1B, WM_KEYDOWN, WM_KEYUP}, // Escape does not close the dialog
        {0x0D, WM_KEYDOWN, WM_KEYUP}, // nor does Enter
    };
    KeyPressDialog dialog(-1);
    dialog.show();
    for (const Case& c : cases) {
        press(c.vk, c.down, c.up);
        EXPECT_EQ(dialog.key(), c.vk);
        // The same key typed into the dialog itself leaves it open.
        QTest::keyClick(&dialog, c.vk == 0x1B ? Qt::Key_Escape : Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << c.vk;
    }
}

TEST_F(KeyPressDialogTest, AKeyWithoutANameIsReturnedForTheCallerToJudge)
{
    ASSERT_EQ(keyName(0x07), "unknown");
    KeyPressDialog dialog(0x77);
    dialog.show();
    press(0x07);
    EXPECT_EQ(dialog.keyText(), "unknown");
    dialog.ok();
    EXPECT_EQ(dialog.key(), 0x07);
}

TEST_F(KeyPressDialogTest, EveryWayOutEndsTheCapture)
{
    struct Case {
        const char* name;
        std::function<void(KeyPressDialog&)> leave;
        bool accepted;
    };
    const Case cases[] = {
        {"confirm", [](KeyPressDialog& d) { QTest::mouseClick(d.okButton(), Qt::LeftButton); }, true},
        {"cancel", [](KeyPressDialog& d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); }, false},
        {"window close", [](KeyPressDialog& d) { d.close(); }, false},
        {"reject", [](KeyPressDialog& d) { d.reject(); }, false},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        KeyPressDialog dialog(-1);
        dialog.show();
        ASSERT_TRUE(isKeyHookInstalled(KeyHook::ChoK)) << c.name;
        c.leave(dialog);
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.name;
        EXPECT_FALSE(isKeyHookInstalled(KeyHook::ChoK)) << c.name;
        // A key pressed afterwards is not captured any more.
        press('Q');
        EXPECT_EQ(dialog.key(), -1) << c.name;
    }
}

TEST_F(KeyPressDialogTest, DeletingAnOpenDialogEndsTheCapture)
{
    auto* dialog = new KeyPressDialog(-1);
    dialog->show();
    delete dialog;
    EXPECT_FALSE(isKeyHookInstalled(KeyHook::ChoK));
    press('Q'); // reaches no deleted slot
}

TEST_F(KeyPressDialogTest, RunsModallyUntilTheUserConfirms)
{
    KeyPressDialog dialog(-1);
    // The way callers use it: exec(), then key() when accepted.
    QTimer::singleShot(0, &dialog, [this, &dialog] {
        testsupport::feedKey(sim(), WM_KEYDOWN, 0x75);
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.ok(); });
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.key(), 0x75);
}

// A parent that counts the key presses its children leave to it.
class KeyCountingParent : public QWidget {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keys;
        event->accept();
    }
};

TEST(MyKeyLabelTest, SwallowsKeyPressesThatAPlainLabelPassesOn)
{
    KeyCountingParent parent;
    auto* plain = new QLabel("plain", &parent);
    auto* keyLabel = new MyKeyLabel("F8", &parent);
    QKeyEvent first(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(plain, &first);
    ASSERT_EQ(parent.keys, 1) << "a plain label leaves the key to its parent";
    QKeyEvent second(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(keyLabel, &second);
    EXPECT_EQ(parent.keys, 1);
    EXPECT_EQ(keyLabel->text(), "F8");
}

} // namespace

namespace {

// Where no global key can be heard, the dialog offers the command that the
// desktop's shortcut settings run instead; its button copies it whole.
TEST_F(KeyPressDialogTest, OffersTheDesktopCommandReadyToCopy)
{
    KeyPressDialog dialog(0x77);
    EXPECT_EQ(dialog.commandEdit(), nullptr) << "offered without being asked";
    const int plainHeight = dialog.height();
    dialog.offerDesktopCommand("/opt/tarnwick/bin/tarnwick --toggle clicker");
    dialog.show();
    ASSERT_NE(dialog.commandEdit(), nullptr);
    EXPECT_TRUE(dialog.commandEdit()->isReadOnly());
    EXPECT_TRUE(dialog.commandEdit()->isVisible());
    EXPECT_GT(dialog.height(), plainHeight) << "the dialog did not make room for the command";
    QTest::mouseClick(dialog.copyCommandButton(), Qt::LeftButton);
    EXPECT_EQ(platform::current().ui().clipboardText(), "/opt/tarnwick/bin/tarnwick --toggle clicker");
    EXPECT_TRUE(dialog.isVisible()) << "copying closed the dialog";
}

} // namespace
