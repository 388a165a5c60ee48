#include "app/mainwidget.h"
#include "clicking/addareadialog.h"
#include "clicking/conclickmainwt.h"
#include "clicking/conclickwt.h"
#include "context/mycontext.h"
#include "hooks/globalhooks.h"
#include "keycapture/keypressdialog.h"
#include "pagetest.h"
#include "pickers/commonmouseposwt.h"
#include "pickers/gethwndwindialog.h"
#include "widgets/mycombobox.h"
#include "widgets/mylineedit.h"
#include "widgets/notelabel.h"
#include "widgets/operbtn.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace platform;
using Kind = SimEvent::Kind;

static void initIcons()
{
    Q_INIT_RESOURCE(tarnwick);
}

namespace {

constexpr quint32 kLeft = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;

QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

qint64 packed(int x, int y)
{
    return (qint64(y) << 16) | x;
}

// The clicker page in its container, shown, with a window to click in the
// background: "记事本" at (100, 50)-(700, 450).
class ConClickPageTest : public PageTest {
protected:
    ConClickPageTest()
    {
        initIcons();
        m_window = sim().simWindows().addWindow({100, 50, 700, 450}, "记事本", "Notepad");
        m_container.show();
    }

    ConClickMainWT& page() { return *m_container.mainWT(); }

    // Starts with the hot-key, waits for the worker's first loop pause after
    // a click of the given kind, and stops with the hot-key.
    void clickOnce(Kind clickKind)
    {
        installKeyHook(KeyHook::ConCli);
        pressKey(kF8);
        ASSERT_TRUE(page().isClicking()) << notices(&page()).join(", ").toStdString();
        QPointer<QThread> thread = page().thread();
        track(thread);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !entries(clickKind).empty() && loopPauses() > 0; }));
        pressKey(kF8);
        EXPECT_FALSE(page().isClicking());
        EXPECT_TRUE(endsAndGoes(thread));
    }

    // Pauses of the clicking loop: the double click's own 80 ms aside.
    int loopPauses()
    {
        int n = 0;
        for (const SimEvent& e : entries(Kind::Sleep))
            n += e.sleepMs != 80 ? 1 : 0;
        return n;
    }

    // Picks the window under the point in the picker the page opens, and
    // confirms or cancels it.
    void answerPicker(const QPoint& at, bool confirm)
    {
        whenModal(&page(), [this, at, confirm](QWidget* modal) {
            auto* picker = qobject_cast<GetHWNDWinDialog*>(modal);
            ASSERT_NE(picker, nullptr);
            if (!confirm) {
                picker->cancel();
                return;
            }
            QTimer::singleShot(0, picker, [this, at] { dragThenRelease({at}); });
            picker->onGetWinBtnPressed();
            picker->ok();
        });
    }

    void pickBackgroundWindow()
    {
        answerPicker(QPoint(300, 200), true);
        page().onSuperBtnClicked();
        ASSERT_EQ(page().winMode(), 391);
    }

    ConClickWT m_container;
    WindowHandle m_window = 0;
};

TEST_F(ConClickPageTest, StartsWithTheDefaults)
{
    ConClickMainWT& p = page();
    const struct {
        const char* what;
        QString shown;
        QString expected;
    } texts[] = {
        {"hot-key", p.hotKeyLabel()->text(), "F8"},
        {"hot-key button", p.hotKeyChangeBtn()->text(), "切换热键"},
        {"start", p.beginClickBtn()->text(), "开始连点(F8)"},
        {"stop", p.superClickBtn()->text(), "关闭连点(F8)"},
        {"common mode", p.commonBtn()->text(), "普通连点"},
        {"background mode", p.superBtn()->text(), "超级后台连点"},
        {"left", p.leftRadio()->text(), "鼠标左键"},
        {"middle", p.middleRadio()->text(), "鼠标中键"},
        {"right", p.rightRadio()->text(), "鼠标右键"},
        {"click kinds", items(p.clickKindCom()).join('|'), "单击|双击"},
        {"intervals", items(p.splitCom()).join('|'),
         "高效模式 - 每秒10次|极速模式 - 每秒100次|自定义时间间隔|闪电模式 - 无时间间隔"},
        {"positions", items(p.cliPosCom()).join('|'), "鼠标当前位置(随鼠标移动)|固定坐标|区域连点"},
        {"interval", p.splitEdit()->text(), "0.01"},
        {"seconds", p.secondLabel()->text(), "秒"},
        {"x", p.xEdit()->placeholderText(), "X坐标"},
        {"y", p.yEdit()->placeholderText(), "Y坐标"},
        {"pick", p.getPosBtn()->text(), "获取鼠标位置"},
        {"areas", p.areaEdit()->placeholderText(), "请添加连点区域"},
        {"add area", p.addAreaBtn()->text(), "添加区域"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.shown, t.expected) << t.what;

    EXPECT_EQ(p.hotKey(), kF8);
    EXPECT_TRUE(p.commonBtn()->isChecked());
    EXPECT_FALSE(p.superBtn()->isChecked());
    EXPECT_EQ(p.winMode(), 390);
    EXPECT_TRUE(p.winInfo().isEmpty());
    EXPECT_TRUE(p.leftRadio()->isChecked());
    EXPECT_EQ(p.splitEdit()->width(), 80);
    const auto* validator = qobject_cast<const QDoubleValidator*>(p.splitEdit()->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_DOUBLE_EQ(validator->bottom(), 0.001);
    EXPECT_DOUBLE_EQ(validator->top(), 1000);
    EXPECT_EQ(validator->decimals(), 3);
    EXPECT_FALSE(p.splitEdit()->isVisible());
    EXPECT_FALSE(p.secondLabel()->isVisible());

    EXPECT_FALSE(p.coordinateWidget()->isVisible());
    EXPECT_FALSE(p.areaWidget()->isVisible());
    EXPECT_EQ(p.xEdit()->validator(), nullptr);
    EXPECT_TRUE(p.areaEdit()->isReadOnly());
    EXPECT_FALSE(p.addAreaDialog()->isVisible());
    EXPECT_FALSE(p.mousePosWT()->isVisible());
    EXPECT_FALSE(p.isClicking());
}

TEST_F(ConClickPageTest, TheIntervalAndPositionItemsShowTheirFields)
{
    ConClickMainWT& p = page();
    for (int index : {2, 0, 3, 2, 1}) {
        p.splitCom()->setCurrentIndex(index);
        EXPECT_EQ(p.splitEdit()->isVisible(), index == 2) << index;
        EXPECT_EQ(p.secondLabel()->isVisible(), index == 2) << index;
    }

    p.cliPosCom()->setCurrentIndex(1);
    EXPECT_TRUE(p.coordinateWidget()->isVisible());
    EXPECT_FALSE(p.areaWidget()->isVisible());
    p.xEdit()->setText("12");
    p.yEdit()->setText("34");

    p.cliPosCom()->setCurrentIndex(0);
    EXPECT_FALSE(p.coordinateWidget()->isVisible());
    EXPECT_FALSE(p.areaWidget()->isVisible());

    p.cliPosCom()->setCurrentIndex(1);
    EXPECT_EQ(p.xEdit()->text(), "") << "choosing the fixed point clears it";
    EXPECT_EQ(p.yEdit()->text(), "");

    p.areaEdit()->setText("选择了 1 个区域，随机连点");
    p.cliPosCom()->setCurrentIndex(2);
    EXPECT_FALSE(p.coordinateWidget()->isVisible());
    EXPECT_TRUE(p.areaWidget()->isVisible());
    EXPECT_EQ(p.areaEdit()->text(), "") << "choosing areas starts with none";
    EXPECT_TRUE(p.areaPoints().isEmpty());
}

TEST_F(ConClickPageTest, AStartIsRefusedWithTheFirstFailedChecksNotice)
{
    struct Case {
        const char* name;
        std::function<void(ConClickMainWT&)> arrange;
        QString notice;
    };
    const Case cases[] = {
        {"empty custom interval",
         [](ConClickMainWT& p) {
             p.splitCom()->setCurrentIndex(2);
             p.splitEdit()->clear();
             p.cliPosCom()->setCurrentIndex(1);
         },
         "时间间隔不能为空！"},
        {"empty X", [](ConClickMainWT& p) { p.cliPosCom()->setCurrentIndex(1); }, "X坐标不能为空！"},
        {"empty Y",
         [](ConClickMainWT& p) {
             p.cliPosCom()->setCurrentIndex(1);
             p.xEdit()->setText("5");
         },
         "Y坐标不能为空！"},
        {"no areas", [](ConClickMainWT& p) { p.cliPosCom()->setCurrentIndex(2); }, "请选择连点区域！"},
        {"double click at 10 per second", [](ConClickMainWT& p) { p.clickKindCom()->setCurrentIndex(1); },
         "双击模式下不支持该时间间隔，请选择自定义时间间隔"},
        {"double click at 100 per second",
         [](ConClickMainWT& p) {
             p.clickKindCom()->setCurrentIndex(1);
             p.splitCom()->setCurrentIndex(1);
         },
         "双击模式下不支持该时间间隔，请选择自定义时间间隔"},
        {"double click in lightning mode",
         [](ConClickMainWT& p) {
             p.clickKindCom()->setCurrentIndex(1);
             p.splitCom()->setCurrentIndex(3);
         },
         "双击模式下不支持该时间间隔，请选择自定义时间间隔"},
    };
    installKeyHook(KeyHook::ConCli);
    for (const Case& c : cases) {
        for (const char* way : {"start button", "hot-key"}) {
            SCOPED_TRACE(std::string(c.name) + " by " + way);
            page().onCommonBtnClicked();
            c.arrange(page());
            if (way == std::string("hot-key"))
                pressKey(kF8);
            else
                QTest::mouseClick(page().beginClickBtn(), Qt::LeftButton);
            EXPECT_EQ(notices(&page()), QStringList{c.notice});
            EXPECT_FALSE(page().isClicking());
            EXPECT_EQ(page().thread(), nullptr);
            closeNotices();
        }
    }
    EXPECT_EQ(sim().log().size(), 0) << "nothing was clicked";
}

TEST_F(ConClickPageTest, TheHotKeyClicksAtTheFixedPointUntilPressedAgain)
{
    ConClickMainWT& p = page();
    p.cliPosCom()->setCurrentIndex(1);
    p.xEdit()->setText(" 480");
    p.yEdit()->setText("810 ");
    clickOnce(Kind::Mouse);

    const std::vector<SimEvent> moves = entries(Kind::SetCursorPos);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(QPoint(moves.front().x, moves.front().y), QPoint(480, 810));
    const SimEvent click = entries(Kind::Mouse).front();
    EXPECT_EQ(click, SimEvent::mouse(kLeft, 16384, 49152));
    EXPECT_EQ(entries(Kind::Sleep).front().sleepMs, 100);
    EXPECT_TRUE(notices(&p).isEmpty());
}

TEST_F(ConClickPageTest, AHeldHotKeyTogglesOnce)
{
    installKeyHook(KeyHook::ConCli);
    for (int repeat = 0; repeat < 4; ++repeat)
        testsupport::feedKey(sim(), WM_KEYDOWN, kF8);
    testsupport::feedKey(sim(), WM_KEYUP, kF8);
    testsupport::deliverFed();
    EXPECT_TRUE(page().isClicking());
    QPointer<QThread> thread = page().thread();
    track(thread);
    pressKey(kF8);
    EXPECT_FALSE(page().isClicking());
    EXPECT_TRUE(endsAndGoes(thread));
}

TEST_F(ConClickPageTest, TheChecksRefuseAStopUntilTheFormIsPutRight)
{
    ConClickMainWT& p = page();
    QTest::mouseClick(p.superClickBtn(), Qt::LeftButton);
    EXPECT_FALSE(p.isClicking()) << "the stop button does nothing while idle";
    EXPECT_TRUE(notices(&p).isEmpty());

    QTest::mouseClick(p.beginClickBtn(), Qt::LeftButton);
    ASSERT_TRUE(p.isClicking());
    QPointer<QThread> thread = p.thread();
    track(thread);
    // While it runs the user makes the form one that could not start.
    p.clickKindCom()->setCurrentIndex(1);
    QTest::mouseClick(p.superClickBtn(), Qt::LeftButton);
    EXPECT_EQ(notices(&p), QStringList{"双击模式下不支持该时间间隔，请选择自定义时间间隔"});
    closeNotices();
    EXPECT_TRUE(p.isClicking());
    EXPECT_TRUE(thread && thread->isRunning()) << "the refused stop left the run alone";

    p.clickKindCom()->setCurrentIndex(0);
    QTest::mouseClick(p.superClickBtn(), Qt::LeftButton);
    EXPECT_FALSE(p.isClicking());
    EXPECT_TRUE(notices(&p).isEmpty());
    EXPECT_TRUE(endsAndGoes(thread));
}

TEST_F(ConClickPageTest, TheWorkerClicksWithTheFormsButtonRateAndKind)
{
    struct Case {
        const char* name;
        std::function<void(ConClickMainWT&)> arrange;
        std::vector<SimEvent> firstClicks;
        std::vector<qint64> firstPauses;
    };
    const SimEvent right = SimEvent::mouse(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP, 0, 0);
    const SimEvent middle = SimEvent::mouse(MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_MIDDLEUP, 0, 0);
    const SimEvent left = SimEvent::mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0);
    const Case cases[] = {
        {"right button, custom 0.25 s",
         [](ConClickMainWT& p) {
             p.rightRadio()->setChecked(true);
             p.splitCom()->setCurrentIndex(2);
             p.splitEdit()->setText("0.25");
         },
         {right},
         {250}},
        {"middle button, 100 per second",
         [](ConClickMainWT& p) {
             p.middleRadio()->setChecked(true);
             p.splitCom()->setCurrentIndex(1);
         },
         {middle},
         {10}},
        {"lightning", [](ConClickMainWT& p) { p.splitCom()->setCurrentIndex(3); }, {left}, {0}},
        {"double click, custom 0.3 s",
         [](ConClickMainWT& p) {
             p.clickKindCom()->setCurrentIndex(1);
             p.splitCom()->setCurrentIndex(2);
             p.splitEdit()->setText("0.3");
         },
         {left, left},
         {80, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page().onCommonBtnClicked();
        page().leftRadio()->setChecked(true);
        sim().input().setCursorPos(1440, 270);
        sim().log().clear();
        c.arrange(page());
        clickOnce(Kind::Mouse);
        const std::vector<SimEvent> clicks = entries(Kind::Mouse);
        const std::vector<SimEvent> pauses = entries(Kind::Sleep);
        ASSERT_GE(clicks.size(), c.firstClicks.size());
        ASSERT_GE(pauses.size(), c.firstPauses.size());
        EXPECT_EQ(std::vector<SimEvent>(clicks.begin(), clicks.begin() + c.firstClicks.size()), c.firstClicks);
        for (size_t i = 0; i < c.firstPauses.size(); ++i)
            EXPECT_EQ(pauses[i].sleepMs, c.firstPauses[i]) << "pause " << i;
        EXPECT_TRUE(entries(Kind::SetCursorPos).empty()) << "clicks at the pointer do not move it";
    }
}

TEST_F(ConClickPageTest, BackgroundModeTakesThePickedWindowAndResetsTheForm)
{
    ConClickMainWT& p = page();
    p.rightRadio()->setChecked(true);
    p.clickKindCom()->setCurrentIndex(1);
    p.splitCom()->setCurrentIndex(2);
    p.splitEdit()->setText("2");
    p.cliPosCom()->setCurrentIndex(1);
    p.xEdit()->setText("7");
    p.yEdit()->setText("8");

    pickBackgroundWindow();
    EXPECT_EQ(p.winInfo().handle(), m_window);
    EXPECT_EQ(p.winInfo().className(), "Notepad");
    EXPECT_EQ(p.winInfo().title(), "记事本");
    EXPECT_TRUE(p.superBtn()->isChecked());
    EXPECT_FALSE(p.commonBtn()->isChecked());
    EXPECT_EQ(p.clickKindCom()->currentIndex(), 0);
    EXPECT_EQ(p.splitCom()->currentIndex(), 0);
    EXPECT_EQ(p.cliPosCom()->currentIndex(), 0);
    EXPECT_EQ(p.xEdit()->text(), "");
    EXPECT_EQ(p.yEdit()->text(), "");
    EXPECT_EQ(p.splitEdit()->text(), "0.01");
    EXPECT_TRUE(p.rightRadio()->isChecked()) << "the button stays";
    EXPECT_FALSE(isMouseHookInstalled(MouseHook::GetHWNDWin));

    // Leaving background mode forgets the window.
    QTest::mouseClick(p.commonBtn(), Qt::LeftButton);
    EXPECT_EQ(p.winMode(), 390);
    EXPECT_TRUE(p.winInfo().isEmpty());
    EXPECT_EQ(p.winInfo().title(), "");
    EXPECT_TRUE(p.commonBtn()->isChecked());
    EXPECT_FALSE(p.superBtn()->isChecked());

    // A cancelled picker returns the page to common mode.
    pickBackgroundWindow();
    answerPicker(QPoint(300, 200), false);
    p.onSuperBtnClicked();
    EXPECT_EQ(p.winMode(), 390);
    EXPECT_TRUE(p.winInfo().isEmpty());
    EXPECT_TRUE(p.commonBtn()->isChecked());
    EXPECT_FALSE(p.superBtn()->isChecked());
}

TEST_F(ConClickPageTest, BackgroundClicksGoToThePickedWindowWhileThePointerStays)
{
    pickBackgroundWindow();
    sim().input().setCursorPos(400, 300);
    sim().log().clear();
    clickOnce(Kind::PostMessage);

    const std::vector<SimEvent> posts = entries(Kind::PostMessage);
    ASSERT_GE(posts.size(), 2u);
    EXPECT_EQ(posts[0], SimEvent::post(m_window, WM_LBUTTONDOWN, MK_LBUTTON, packed(300, 250)));
    EXPECT_EQ(posts[1], SimEvent::post(m_window, WM_LBUTTONUP, MK_LBUTTON, packed(300, 250)));
    EXPECT_TRUE(entries(Kind::Mouse).empty());
    EXPECT_EQ(sim().simInput().cursorPos(), QPoint(400, 300));
}

TEST_F(ConClickPageTest, PickingTheFixedPointShowsScreenOrWindowCoordinates)
{
    ConClickMainWT& p = page();
    struct Case {
        const char* name;
        bool background;
        std::vector<QPoint> drag;
        QString x, y;
    };
    const Case cases[] = {
        {"common mode", false, {{640, 480}, {700, 500}}, "700", "500"},
        {"background, inside the window", true, {{640, 480}, {300, 250}}, "200", "200"},
        {"background, left of and above it", true, {{50, 20}}, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.background)
            pickBackgroundWindow();
        else
            p.onCommonBtnClicked();
        p.cliPosCom()->setCurrentIndex(1);
        QString shown;
        whenModal(&p, [this, &c, &shown, &p](QWidget* modal) {
            EXPECT_EQ(modal, p.mousePosWT());
            EXPECT_TRUE(isMouseHookInstalled(MouseHook::Con));
            testsupport::feedMouse(sim(), WM_MOUSEMOVE, c.drag.back().x(), c.drag.back().y());
            testsupport::deliverFed();
            shown = p.mousePosWT()->label()->text();
            dragThenRelease(c.drag);
        });
        p.onGetPosBtnClicked();
        EXPECT_EQ(p.xEdit()->text(), c.x);
        EXPECT_EQ(p.yEdit()->text(), c.y);
        EXPECT_EQ(shown, "( " + c.x + " , " + c.y + " )");
        EXPECT_FALSE(isMouseHookInstalled(MouseHook::Con));
        EXPECT_FALSE(p.mousePosWT()->isVisible());
    }
}

TEST_F(ConClickPageTest, ChangingTheHotKeyRenamesTheButtonsAndMovesTheToggle)
{
    ConClickMainWT& p = page();
    installKeyHook(KeyHook::ConCli);
    bool startedUnderTheDialog = true;
    whenModal(&p, [this, &p, &startedUnderTheDialog](QWidget* modal) {
        auto* dialog = qobject_cast<KeyPressDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        pressKey(kF8);
        startedUnderTheDialog = p.isClicking();
        pressKey(kF9);
        dialog->ok();
    });
    p.onHotKeyChangeBtnClicked();
    EXPECT_FALSE(startedUnderTheDialog) << "the old hot-key typed into the dialog starts nothing";
    EXPECT_EQ(p.hotKey(), kF9);
    EXPECT_EQ(p.hotKeyLabel()->text(), "F9");
    EXPECT_EQ(p.beginClickBtn()->text(), "开始连点(F9)");
    EXPECT_EQ(p.superClickBtn()->text(), "关闭连点(F9)");

    whenModal(&p, [this](QWidget* modal) {
        auto* dialog = qobject_cast<KeyPressDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        pressKey(kF8);
        dialog->cancel();
    });
    p.onHotKeyChangeBtnClicked();
    EXPECT_EQ(p.hotKey(), kF9) << "a cancelled capture changes nothing";

    pressKey(kF8);
    EXPECT_FALSE(p.isClicking());
    pressKey(kF9);
    EXPECT_TRUE(p.isClicking());
    QPointer<QThread> thread = p.thread();
    track(thread);
    pressKey(kF9);
    EXPECT_FALSE(p.isClicking());
    EXPECT_TRUE(endsAndGoes(thread));
}

TEST_F(ConClickPageTest, AddedAreasAreClickedAtTheirCentres)
{
    ConClickMainWT& p = page();
    p.cliPosCom()->setCurrentIndex(2);
    const auto fill = [](QWidget* row, int x1, int y1, int x2, int y2) {
        QWidget* leftUp = row->findChild<QWidget*>("leftUpWidget");
        QWidget* rightDown = row->findChild<QWidget*>("rightDownWidget");
        leftUp->findChild<QLineEdit*>("xEdit")->setText(QString::number(x1));
        leftUp->findChild<QLineEdit*>("yEdit")->setText(QString::number(y1));
        rightDown->findChild<QLineEdit*>("xEdit")->setText(QString::number(x2));
        rightDown->findChild<QLineEdit*>("yEdit")->setText(QString::number(y2));
    };
    whenModal(&p, [&fill](QWidget* modal) {
        auto* dialog = qobject_cast<AddAreaDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->onAddAreaBtn();
        const QList<QWidget*> rows = dialog->areaRows();
        ASSERT_EQ(rows.size(), 2);
        fill(rows[0], 100, 200, 301, 401);
        fill(rows[1], 1000, 500, 1100, 700);
        dialog->clickOrderCom()->setCurrentIndex(1);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    p.onAddAreaBtnClicked();
    EXPECT_EQ(p.areaEdit()->text(), "选择了 2 个区域，顺序连点");
    EXPECT_EQ(p.areaPoints(), (QVector<QPoint>{QPoint(200, 300), QPoint(1050, 600)}));

    whenModal(&p, [](QWidget* modal) {
        auto* dialog = qobject_cast<AddAreaDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->clickOrderCom()->setCurrentIndex(0);
        dialog->onAddAreaBtn();
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    p.onAddAreaBtnClicked();
    EXPECT_EQ(p.areaEdit()->text(), "选择了 2 个区域，顺序连点") << "a cancelled dialog changes nothing";
    EXPECT_EQ(p.areaPoints().size(), 2);

    // The order of the dialog is what the worker follows: after the cancel
    // it says random, so put it back to in order.
    p.addAreaDialog()->clickOrderCom()->setCurrentIndex(1);
    installKeyHook(KeyHook::ConCli);
    pressKey(kF8);
    ASSERT_TRUE(p.isClicking());
    QPointer<QThread> thread = p.thread();
    track(thread);
    ASSERT_TRUE(testsupport::waitUntil([this] { return entries(Kind::SetCursorPos).size() >= 3; }));
    pressKey(kF8);
    EXPECT_TRUE(endsAndGoes(thread));
    const std::vector<SimEvent> moves = entries(Kind::SetCursorPos);
    EXPECT_EQ(QPoint(moves[0].x, moves[0].y), QPoint(200, 300));
    EXPECT_EQ(QPoint(moves[1].x, moves[1].y), QPoint(1050, 600));
    EXPECT_EQ(QPoint(moves[2].x, moves[2].y), QPoint(200, 300));
}

TEST_F(ConClickPageTest, TheBadgeExplainsBackgroundClickingAndHangsOverTheTopEdge)
{
    NoteLabel* badge = m_container.whatIsSuperLabel();
    EXPECT_EQ(badge->text(), "什么是后台连点？");
    EXPECT_EQ(badge->cursor().shape(), Qt::PointingHandCursor);
    const int topEdge = page().geometry().top();
    EXPECT_LT(badge->geometry().top(), topEdge);
    EXPECT_GT(badge->geometry().bottom(), topEdge);
    EXPECT_GT(badge->x(), m_container.width() / 2);

    QTest::mouseClick(badge, Qt::LeftButton);
    EXPECT_EQ(notices(&m_container),
              QStringList{"后台连点，不会影响您当前的鼠标使用，在执行连点的同时，您可以同时做您的事情！"});
}

class AddAreaDialogTest : public PageTest {};

TEST_F(AddAreaDialogTest, RowsAreNamedAndChecked)
{
    AddAreaDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "添加连点区域");
    EXPECT_EQ(items(dialog.clickOrderCom()), QStringList({"随机连点", "顺序连点"}));
    ASSERT_EQ(dialog.areaRows().size(), 1) << "one row to start with";
    QWidget* row = dialog.areaRows().front();
    for (const char* corner : {"leftUpWidget", "rightDownWidget"}) {
        QWidget* c = row->findChild<QWidget*>(corner);
        ASSERT_NE(c, nullptr) << corner;
        for (const char* name : {"xEdit", "yEdit"}) {
            auto* edit = c->findChild<QLineEdit*>(name);
            ASSERT_NE(edit, nullptr) << corner << " " << name;
            const auto* validator = qobject_cast<const QIntValidator*>(edit->validator());
            ASSERT_NE(validator, nullptr);
            EXPECT_EQ(validator->bottom(), 0);
            EXPECT_EQ(validator->top(), 10000);
            EXPECT_EQ(edit->placeholderText(), name == std::string("xEdit") ? "X坐标" : "Y坐标");
        }
    }
    auto* del = row->findChild<QPushButton*>("delAreaBtn");
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->size(), QSize(32, 32));

    EXPECT_EQ(dialog.checkAreas(), "所有的坐标值都需要输入！");
    const QList<QLineEdit*> edits = row->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 4);
    for (int i = 0; i < 3; ++i)
        edits[i]->setText("10");
    edits[3]->setText("  ");
    EXPECT_EQ(dialog.checkAreas(), "所有的坐标值都需要输入！") << "one blank corner coordinate blocks";
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(notices(&dialog), QStringList{"所有的坐标值都需要输入！"});
    closeNotices();
    edits[3]->setText("30");
    EXPECT_EQ(dialog.checkAreas(), "");

    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_TRUE(dialog.areaRows().isEmpty());
    EXPECT_EQ(dialog.checkAreas(), "请添加区域！");
    dialog.ok();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(notices(&dialog), QStringList{"请添加区域！"});
}

TEST_F(AddAreaDialogTest, EachRowGivesItsCentreInRowOrder)
{
    AddAreaDialog dialog;
    dialog.onAddAreaBtn();
    dialog.onAddAreaBtn();
    const QList<QWidget*> rows = dialog.areaRows();
    ASSERT_EQ(rows.size(), 3);
    const int corners[3][4] = {{10, 20, 30, 41}, {0, 0, 1, 1}, {500, 600, 700, 900}};
    for (int r = 0; r < 3; ++r) {
        const QList<QLineEdit*> edits = rows[r]->findChildren<QLineEdit*>();
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(QString::number(corners[r][i]));
    }
    EXPECT_EQ(dialog.areaPoints(), (QVector<QPoint>{QPoint(20, 30), QPoint(0, 0), QPoint(600, 750)}));

    QTest::mouseClick(rows[0]->findChild<QPushButton*>("delAreaBtn"), Qt::LeftButton);
    EXPECT_EQ(dialog.areaPoints(), (QVector<QPoint>{QPoint(0, 0), QPoint(600, 750)}));
}

TEST_F(AddAreaDialogTest, PickedCornersAreRelativeToTheTargetInBackgroundMode)
{
    const WindowHandle window = sim().simWindows().addWindow({100, 50, 700, 450}, "记事本", "Notepad");
    struct Case {
        const char* name;
        int winMode;
        QPoint release;
        QString x, y;
    };
    const Case cases[] = {
        {"common mode", 390, {300, 250}, "300", "250"},
        {"background mode", 391, {300, 250}, "200", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddAreaDialog dialog;
        dialog.setWinMode(c.winMode);
        dialog.setTargetWindow(window);
        dialog.show();
        QWidget* corner = dialog.areaRows().front()->findChild<QWidget*>("rightDownWidget");
        QPushButton* pick = corner->findChild<QPushButton*>();
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->text(), "获取鼠标位置");
        whenModal(&dialog, [this, &c](QWidget*) {
            EXPECT_TRUE(isMouseHookInstalled(MouseHook::AddArea));
            dragThenRelease({c.release});
        });
        QTest::mouseClick(pick, Qt::LeftButton);
        EXPECT_EQ(corner->findChild<QLineEdit*>("xEdit")->text(), c.x);
        EXPECT_EQ(corner->findChild<QLineEdit*>("yEdit")->text(), c.y);
        EXPECT_FALSE(isMouseHookInstalled(MouseHook::AddArea));
    }
}

class MainWindowClickingTest : public PageTest {
protected:
    MainWindowClickingTest() { initIcons(); }
};

TEST_F(MainWindowClickingTest, TheMainWindowLeavesWhileClickingAndComesBack)
{
    MainWidget window;
    window.show();
    ConClickMainWT& page = *window.conClickWT()->mainWT();
    pressKey(kF8);
    ASSERT_TRUE(page.isClicking());
    QPointer<QThread> thread = page.thread();
    track(thread);
    EXPECT_TRUE(window.isHidden() || window.isMinimized());
    pressKey(kF8);
    EXPECT_FALSE(page.isClicking());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(endsAndGoes(thread));
}

} // namespace
