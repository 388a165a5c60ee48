#include "hooks/globalhooks.h"
#include "platform/sim/simwindows.h"
#include "platform/winconst.h"
#include "support/hookfeed.h"
#include "support/logcapture.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "support/waits.h"
#include "support/winmodeguard.h"
#include "pickers/commonmouseposwt.h"
#include "pickers/gethwndwindialog.h"
#include "editor/hongdialogtoolbar.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"
#include "widgets/mycombobox.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"
#include "widgets/scriptnamevalidator.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::WinRect;
using platform::WindowHandle;
using platform::WM_LBUTTONUP;
using platform::WM_MOUSEMOVE;

struct Move {
    int x;
    int y;
};

// A desktop with a dialog holding a button, and a window without a title.
class PickerTest : public testsupport::SimDesktopTest {
protected:
    PickerTest()
    {
        platform::SimWindows& windows = sim().simWindows();
        m_dialog = windows.addWindow(WinRect{100, 100, 500, 400}, "记事本设置", "DialogClass");
        m_button = windows.addWindow(WinRect{150, 150, 250, 190}, "确定", "Button", m_dialog);
        m_untitled = windows.addWindow(WinRect{800, 100, 1000, 300}, "", "Untitled");
    }

    // Drags to each point and releases at the last, once the pick's modal
    // loop runs; a pick that does not end is closed after the wait limit.
    void dragThenRelease(QObject* context, const std::vector<Move>& moves)
    {
        QTimer::singleShot(0, context, [this, moves] {
            for (const Move& m : moves)
                testsupport::feedMouse(sim(), WM_MOUSEMOVE, m.x, m.y);
            testsupport::feedMouse(sim(), WM_LBUTTONUP, moves.back().x, moves.back().y);
        });
        QTimer::singleShot(testsupport::kWaitMs, context, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    testsupport::WinModeGuard m_winMode;
    testsupport::HookGuard m_hooks;
    WindowHandle m_dialog = 0;
    WindowHandle m_button = 0;
    WindowHandle m_untitled = 0;
};

TEST_F(PickerTest, ModeBarShowsTheWindowRowOnlyInWindowMode)
{
    setEditorWinMode(WIN_MODE_WINDOW);
    editorWinInfo().setHandle(m_dialog);
    HongDialogToolbar bar;
    bar.show();
    EXPECT_FALSE(bar.isWindowRowShown());
    EXPECT_EQ(editorWinMode(), WIN_MODE_WINDOW) << "building the bar leaves the editor state alone";
    EXPECT_EQ(bar.winTitleEdit()->placeholderText(), "拖动准星获取窗口");
    EXPECT_TRUE(bar.winTitleEdit()->isReadOnly());

    bar.setWinTitle("old title");
    bar.modeCombo()->setCurrentIndex(1);
    EXPECT_TRUE(bar.isWindowRowShown());
    EXPECT_TRUE(bar.getWinBtn()->isVisible());
    EXPECT_EQ(bar.winTitleEdit()->text(), "") << "entering window mode clears the window name";
    EXPECT_EQ(editorWinMode(), WIN_MODE_WINDOW);

    bar.modeCombo()->setCurrentIndex(0);
    EXPECT_FALSE(bar.isWindowRowShown());
    EXPECT_EQ(editorWinMode(), WIN_MODE_SCREEN);
    EXPECT_EQ(editorWinInfo().handle(), m_dialog) << "the picked window is kept";
}

TEST_F(PickerTest, LoadingAScriptSetsModeAndTitle)
{
    HongDialogToolbar bar;
    bar.show();
    bar.setWinMode(WIN_MODE_WINDOW);
    bar.setWinTitle("记事本设置");
    EXPECT_EQ(bar.modeCombo()->currentData().toInt(), WIN_MODE_WINDOW);
    EXPECT_TRUE(bar.isWindowRowShown());
    EXPECT_EQ(bar.winTitleEdit()->text(), "记事本设置");
    EXPECT_EQ(bar.winTitleEdit()->cursorPosition(), 0);

    bar.setWinMode(WIN_MODE_SCREEN);
    EXPECT_FALSE(bar.isWindowRowShown());
    // Whole-screen mode selected again re-applies it, though the index stays.
    setEditorWinMode(WIN_MODE_WINDOW);
    bar.setWinMode(WIN_MODE_SCREEN);
    EXPECT_EQ(editorWinMode(), WIN_MODE_SCREEN);
    bar.setWinMode(999);
    EXPECT_EQ(bar.modeCombo()->currentData().toInt(), WIN_MODE_SCREEN);
}

TEST(ScriptNameValidatorTest, AcceptsIdeographsLettersDigitsUnderscoreAndDash)
{
    ScriptNameValidator validator;
    const struct {
        QString name;
        bool acceptable;
    } cases[] = {
        {"鼠标宏", true},
        {"脚本1", true},
        {"my_script-2", true},
        {"A", true},
        {QString::fromUtf8("\xe4\xb8\x80\xe9\xbe\xa5"), true}, // U+4E00 and U+9FA5, the range's ends
        {"", false},
        {"a b", false},
        {"脚本.lua", false},
        {"a/b", false},
        {"..", false},
        {"名字！", false},
        {QString::fromUtf8("\xe9\xbe\xa6"), false}, // U+9FA6, just past the range
        {QString::fromUtf8("\xf0\xa0\x80\x80"), false}, // U+20000, outside the basic plane
        {QString::fromUtf8("caf\xc3\xa9"), false},
    };
    for (const auto& c : cases) {
        QString text = c.name;
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos) == QValidator::Acceptable, c.acceptable) << c.name.toStdString();
    }
}

TEST(ScriptNameValidatorTest, TypingStopsAtTheLongestFolderName)
{
    MyLineEdit edit;
    edit.setValidator(new ScriptNameValidator(&edit));
    // One ideograph at a time, as an input method commits them.
    for (int i = 0; i < 90; ++i)
        edit.insert(QString(QChar(0x811A)));
    EXPECT_EQ(edit.text(), QString(83, QChar(0x811A)));
    edit.clear();
    edit.insert(QString(252, 'x'));
    EXPECT_TRUE(edit.text().isEmpty()) << "a pasted name that is too long is not taken";
    edit.insert(QString(251, 'x'));
    EXPECT_EQ(edit.text().size(), 251);
}

TEST_F(PickerTest, ModeBarPicksTheTopLevelWindowUnderTheCrosshair)
{
    testsupport::LogCapture log;
    HongDialogToolbar bar;
    bar.show();
    bar.setWinMode(WIN_MODE_WINDOW);
    // Over empty desktop, then over the button inside the dialog.
    dragThenRelease(&bar, {{1500, 900}, {180, 160}, {200, 170}});
    bar.onGetWinBtnPressed();

    EXPECT_EQ(editorWinInfo().handle(), m_dialog) << "the dialog, not its button";
    EXPECT_EQ(editorWinInfo().title(), "记事本设置");
    EXPECT_EQ(editorWinInfo().className(), "DialogClass");
    EXPECT_EQ(bar.winTitleEdit()->text(), "记事本设置");
    EXPECT_FALSE(isMouseHookInstalled(MouseHook::GetWin)) << "the hook lives only as long as the pick";
    EXPECT_FALSE(bar.getWinBtn()->isDown());
    EXPECT_TRUE(log.contains("mouse move: (x = 200 , y = 170)"));
}

TEST_F(PickerTest, PickerDialogRefusesToConfirmWithoutAPickedWindow)
{
    GetHWNDWinDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "获取后台连点窗口");
    EXPECT_EQ(dialog.winTitleEdit()->placeholderText(), "拖动准星获取连点窗口");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    auto* notice = qobject_cast<MyDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "请先拖拉准星获取窗口！");
    notice->close();
}

TEST_F(PickerTest, PickerDialogHandsOverThePickedWindowOnlyWhenConfirmed)
{
    GetHWNDWinDialog dialog;
    dialog.show();
    dragThenRelease(&dialog, {{160, 160}});
    dialog.onGetWinBtnPressed();
    EXPECT_EQ(dialog.winTitleEdit()->text(), "记事本设置");
    EXPECT_FALSE(isMouseHookInstalled(MouseHook::GetHWNDWin));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.winInfo().handle(), m_dialog);
    EXPECT_EQ(dialog.winInfo().className(), "DialogClass");
    EXPECT_EQ(dialog.winInfo().title(), "记事本设置");
    EXPECT_EQ(editorWinInfo().handle(), 0u) << "the dialog fills its own record";

    GetHWNDWinDialog cancelled;
    cancelled.show();
    QTest::mouseClick(cancelled.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_FALSE(cancelled.isVisible());
}

TEST_F(PickerTest, AWindowWithoutATitleCannotBeConfirmed)
{
    GetHWNDWinDialog dialog;
    dialog.show();
    dragThenRelease(&dialog, {{900, 200}});
    dialog.onGetWinBtnPressed();
    EXPECT_EQ(dialog.winInfo().handle(), m_untitled);
    EXPECT_EQ(dialog.winTitleEdit()->text(), "");
    dialog.ok();
    EXPECT_TRUE(dialog.isVisible());
    if (QWidget* notice = QApplication::activeModalWidget())
        notice->close();
}

TEST_F(PickerTest, PositionPickWritesTheReleasePointInScreenCoordinates)
{
    MyLineEdit x;
    MyLineEdit y;
    CommonMousePosWT overlay;
    dragThenRelease(&overlay, {{640, 480}, {700, 500}});
    ASSERT_TRUE(overlay.pick(MouseHook::Hong, 0, &x, &y));
    EXPECT_EQ(x.text(), "700");
    EXPECT_EQ(y.text(), "500");
    EXPECT_FALSE(isMouseHookInstalled(MouseHook::Hong));
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_FALSE(overlay.label()->isVisible());
}

TEST_F(PickerTest, PositionPickRelativeToAWindowIsClampedToIt)
{
    const struct {
        Move pointer;
        QPoint expected;
    } cases[] = {
        {{300, 250}, {200, 150}}, // inside: relative to the outer top-left corner
        {{50, 250}, {0, 150}}, // left of the window
        {{300, 20}, {200, 0}}, // above it
        {{900, 700}, {400, 300}}, // beyond the bottom-right corner: the window's size
    };
    for (const auto& c : cases) {
        MyLineEdit x;
        MyLineEdit y;
        CommonMousePosWT overlay;
        dragThenRelease(&overlay, {c.pointer});
        ASSERT_TRUE(overlay.pick(MouseHook::Con, m_dialog, &x, &y));
        EXPECT_EQ(QPoint(x.text().toInt(), y.text().toInt()), c.expected);
        EXPECT_EQ(overlay.value(), c.expected);
    }
}

TEST_F(PickerTest, OverlayShowsThePositionBesideThePointer)
{
    MyLineEdit x;
    MyLineEdit y;
    CommonMousePosWT overlay;
    overlay.setTargets(&x, &y);
    overlay.showPosition(QPoint(300, 200), QPoint(12, 34));
    EXPECT_EQ(overlay.label()->text(), "( 12 , 34 )");
    EXPECT_EQ(overlay.label()->pos(), QPoint(305, 205));
    EXPECT_TRUE(x.text().isEmpty()) << "nothing is written before the end";
    overlay.finish();
    EXPECT_EQ(x.text(), "12");
    EXPECT_EQ(y.text(), "34");
    EXPECT_EQ(overlay.result(), QDialog::Accepted);
}

} // namespace
