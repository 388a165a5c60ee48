#include "app/bottombar.h"
#include "app/helptextdialog.h"
#include "app/mainwidget.h"
#include "app/outsidecontrol.h"
#include "app/titlebar.h"
#include "app/toolbar.h"
#include "app/toolbtn.h"
#include "app/toolkittranslation.h"
#include "clicking/conclickmainwt.h"
#include "clicking/conclickwt.h"
#include "control/controlservice.h"
#include "clicking/keyclickmainwt.h"
#include "context/mycontext.h"
#include "hooks/globalhooks.h"
#include "hooks/globalkeyevent.h"
#include "library/mousehongwt.h"
#include "platform/winconst.h"
#include "recorder/recorderwt.h"
#include "scriptcentre/scriptcenterwt.h"
#include "support/envguard.h"
#include "support/hookfeed.h"
#include "support/notices.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "widgets/closebtn.h"
#include "widgets/labelbtn.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

static void initIcons()
{
    Q_INIT_RESOURCE(tarnwick);
}

namespace {

using platform::WM_KEYDOWN;
using platform::WM_KEYUP;

constexpr int kF8 = 0x77;

// Each page's hook, as the hub names its events.
struct PageSignal {
    KeyHook hook;
    const char* name;
};

const PageSignal kPageSignals[] = {
    {KeyHook::ConCli, "conCliKeyEvent"},
    {KeyHook::KeyClick, "keyClickHotKeyEvent"},
    {KeyHook::Recorder, "keyEvent"},
    {KeyHook::Hong, "hongHotKeyEvent"},
};

class MainWidgetTest : public testsupport::SimDesktopTest {
protected:
    MainWidgetTest()
    {
        initIcons();
        sim().simClock().setPaced(true);
        for (const PageSignal& page : kPageSignals) {
            const QString name = page.name;
            m_connections << GlobalKeyEvent::listen(page.hook, qApp, [this, name](const QKeyEvent&, int winKey) {
                m_heard << qMakePair(name, winKey);
            });
        }
    }
    ~MainWidgetTest() override
    {
        for (const QMetaObject::Connection& c : qAsConst(m_connections))
            QObject::disconnect(c);
    }

    ToolBtn* button(MainWidget& w, int index) { return w.toolBar()->buttons().at(index); }

    QStringList installedPageHooks()
    {
        QStringList installed;
        for (const PageSignal& page : kPageSignals)
            if (isKeyHookInstalled(page.hook))
                installed << page.name;
        return installed;
    }

    // Presses and releases F8 on the desktop; returns the signals that carried it.
    // F8 also does what the shown page does with it: the clicker starts or
    // stops (at a human pace, the desktop's pauses being real), and the
    // recorder opens its dialog, which is dismissed here.
    QStringList pressF8()
    {
        m_heard.clear();
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        testsupport::feedKey(sim(), WM_KEYDOWN, kF8);
        testsupport::feedKey(sim(), WM_KEYUP, kF8);
        testsupport::deliverFed();
        QStringList names;
        for (const auto& heard : qAsConst(m_heard))
            if (heard.second == kF8 && !names.contains(heard.first))
                names << heard.first;
        return names;
    }

    testsupport::HookGuard m_hooks;
    QList<QPair<QString, int>> m_heard;
    QList<QMetaObject::Connection> m_connections;
};

TEST_F(MainWidgetTest, StartsOnTheMouseClickerWithOnlyItsHotKeyLive)
{
    MainWidget w;
    EXPECT_EQ(w.objectName(), "mainWidget");
    EXPECT_EQ(w.windowTitle(), "Tarnwick");
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.titleBar()->objectName(), "titleBar");
    EXPECT_EQ(w.titleBar()->minimizeButton()->objectName(), "minimizeButton");
    EXPECT_EQ(w.titleBar()->closeButton()->objectName(), "closeButton");
    EXPECT_EQ(w.trayIcon()->toolTip(), "Tarnwick鼠标连点器");
    EXPECT_FALSE(w.trayIcon()->isVisible());
    ASSERT_EQ(w.trayMenu()->actions().size(), 1);
    EXPECT_EQ(w.trayMenu()->actions().first()->text(), "退出程序");
    EXPECT_TRUE(w.bottomBar()->versionLabel()->text().endsWith("8.0.0.12"));
    EXPECT_TRUE(w.bottomBar()->link()->text().startsWith("官网地址："));
    // The window buttons lie in the rightmost 100 pixels, outside the drag band.
    w.show();
    const QPoint minimize = w.titleBar()->minimizeButton()->mapTo(&w, QPoint(0, 0));
    EXPECT_GE(minimize.x(), w.width() - 100);
    w.hide();

    QStringList texts;
    for (ToolBtn* b : w.toolBar()->buttons())
        texts << b->text();
    EXPECT_EQ(texts, QStringList({"鼠标连点", "键盘连点", "脚本录制", "鼠标宏", "宏脚本市场"}));
    EXPECT_TRUE(button(w, 0)->isSelected());

    w.show();
    EXPECT_TRUE(w.conClickWT()->isVisible());
    for (QWidget* page : {static_cast<QWidget*>(w.recorderWT()), static_cast<QWidget*>(w.mouseHongWT()),
                          static_cast<QWidget*>(w.keyClickMainWT()), static_cast<QWidget*>(w.scriptCenterWT())})
        EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(installedPageHooks(), QStringList({"conCliKeyEvent"}));
    EXPECT_EQ(pressF8(), QStringList({"conCliKeyEvent"}));
}

// The toolkit's own dialogs speak the interface's language.
TEST(ToolkitTranslationTest, TheToolkitsDialogsSpeakChinese)
{
    ASSERT_TRUE(installToolkitTranslation(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "查找范围：");
}

TEST_F(MainWidgetTest, WindowSizeFollowsTheScreenClass)
{
    MyContext::setScreenClass(1366, 768, 96.0);
    MainWidget small;
    EXPECT_EQ(small.size(), QSize(950, 680));
    EXPECT_EQ(small.minimumSize(), small.maximumSize()) << "fixed size";
    MyContext::setScreenClass(1920, 1080, 96.0);
    MainWidget normal;
    EXPECT_EQ(normal.size(), QSize(1100, 800));
}

TEST_F(MainWidgetTest, PressingAToolButtonSelectsItAloneAndAnnouncesItOnce)
{
    MainWidget w;
    QList<ToolBtn*> announced;
    QObject::connect(w.toolBar(), &ToolBar::siginalParent, [&announced](ToolBtn* b) { announced << b; });
    ToolBtn* keyClick = button(w, 1);
    QTest::mousePress(keyClick, Qt::LeftButton);
    QTest::mouseRelease(keyClick, Qt::LeftButton);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first(), keyClick);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(button(w, i)->isSelected(), i == 1) << i;
    const QImage selectedIcon = QIcon(":/icons/icons/key_click_p.png").pixmap(24).toImage();
    const QImage normalIcon = QIcon(":/icons/icons/mouse_click.png").pixmap(24).toImage();
    ASSERT_FALSE(selectedIcon.isNull());
    EXPECT_EQ(keyClick->icon().pixmap(24).toImage(), selectedIcon);
    EXPECT_EQ(button(w, 0)->icon().pixmap(24).toImage(), normalIcon);
    EXPECT_TRUE(keyClick->styleSheet().contains("bold"));
    EXPECT_TRUE(keyClick->styleSheet().contains("white"));
    EXPECT_FALSE(button(w, 0)->styleSheet().contains("bold"));

    // Pressing the selected button again changes nothing.
    QTest::mousePress(keyClick, Qt::LeftButton);
    QTest::mouseRelease(keyClick, Qt::LeftButton);
    EXPECT_EQ(announced.size(), 1);
    EXPECT_EQ(w.currentPage(), w.keyClickMainWT());
}

TEST_F(MainWidgetTest, HoverMakesOnlyUnselectedButtonsBold)
{
    MainWidget w;
    ToolBtn* recorder = button(w, 2);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(recorder, &enter);
    EXPECT_TRUE(recorder->styleSheet().contains("bold"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(recorder, &leave);
    EXPECT_FALSE(recorder->styleSheet().contains("bold"));
    QApplication::sendEvent(button(w, 0), &leave);
    EXPECT_TRUE(button(w, 0)->styleSheet().contains("bold")) << "the selected button stays bold";
}

TEST_F(MainWidgetTest, EachPageSwitchLeavesOnlyThatPagesHotKeyLive)
{
    MainWidget w;
    w.show();
    struct Case {
        int button;
        QWidget* page;
        QStringList hooks;
    };
    const std::vector<Case> cases = {
        {1, w.keyClickMainWT(), {"keyClickHotKeyEvent"}},
        {0, w.conClickWT(), {"conCliKeyEvent"}},
        {3, w.mouseHongWT(), {"hongHotKeyEvent"}},
        {4, w.scriptCenterWT(), {}},
        {2, w.recorderWT(), {"keyEvent"}},
        {1, w.keyClickMainWT(), {"keyClickHotKeyEvent"}},
        {4, w.scriptCenterWT(), {}},
        {0, w.conClickWT(), {"conCliKeyEvent"}},
    };
    for (const Case& c : cases) {
        QTest::mousePress(button(w, c.button), Qt::LeftButton);
        QTest::mouseRelease(button(w, c.button), Qt::LeftButton);
        const QString at = QString("after button %1").arg(c.button);
        EXPECT_EQ(w.currentPage(), c.page) << at.toStdString();
        for (QWidget* page : {static_cast<QWidget*>(w.conClickWT()), static_cast<QWidget*>(w.recorderWT()),
                              static_cast<QWidget*>(w.mouseHongWT()), static_cast<QWidget*>(w.keyClickMainWT()),
                              static_cast<QWidget*>(w.scriptCenterWT())})
            EXPECT_EQ(page->isVisible(), page == c.page) << at.toStdString();
        EXPECT_EQ(installedPageHooks(), c.hooks) << at.toStdString();
        // F8 reaches exactly the shown page's listener, and none on the
        // script centre.
        EXPECT_EQ(pressF8(), c.hooks) << at.toStdString();
    }
}

TEST_F(MainWidgetTest, TheKeyCaptureInstanceSurvivesAPageSwitch)
{
    MainWidget w;
    ASSERT_TRUE(installKeyHook(KeyHook::ChoK));
    w.switchTab(button(w, 3));
    EXPECT_TRUE(isKeyHookInstalled(KeyHook::ChoK));
}

struct DragCase {
    const char* name;
    QPoint press; // from the window's top-right corner when x < 0
    bool drags;
};

class MainWidgetDragTest : public MainWidgetTest, public ::testing::WithParamInterface<DragCase> {
};

TEST_P(MainWidgetDragTest, DragsOnlyFromTheBandLeftOfTheWindowButtons)
{
    const DragCase& c = GetParam();
    MainWidget w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWindow* window = w.windowHandle();
    const QPoint press = c.press.x() < 0 ? QPoint(w.width() + c.press.x(), c.press.y()) : c.press;
    const QPoint start = w.pos();
    const QPoint delta(40, 25);

    // Through the window, as the desktop delivers it: the press lands on the
    // child under the pointer and reaches the main window from there.
    // Positions are in window coordinates: once the window has followed the
    // pointer, the pointer is back at the press position inside it.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(window, press + delta);
    const QPoint releaseAt = c.drags ? press : press + delta;
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, releaseAt);
    EXPECT_EQ(w.pos(), c.drags ? start + delta : start);

    // After the release, moving does not drag.
    const QPoint afterDrag = w.pos();
    QTest::mouseMove(window, QPoint(200, 200));
    EXPECT_EQ(w.pos(), afterDrag);
}

INSTANTIATE_TEST_SUITE_P(Band, MainWidgetDragTest,
    ::testing::Values(DragCase{"titleLeft", QPoint(10, 10), true},
                      DragCase{"toolBarTop", QPoint(400, 59), true},
                      DragCase{"lastDraggingColumn", QPoint(-101, 30), true},
                      DragCase{"windowButtonsArea", QPoint(-100, 30), false},
                      DragCase{"closeButtonArea", QPoint(-20, 20), false},
                      DragCase{"belowTheBand", QPoint(400, 60), false},
                      DragCase{"pageArea", QPoint(400, 300), false}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(MainWidgetTest, WithoutATrayTheWindowIsMinimisedAndComesBack)
{
    // The offscreen desktop, like many Linux desktops, has no tray.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    MainWidget w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.hideToTray();
    EXPECT_TRUE(w.isMinimized());
    EXPECT_TRUE(w.isVisible()) << "a hidden window without a tray could not be brought back";
    EXPECT_FALSE(w.trayIcon()->isVisible());
    w.restoreFromTray();
    EXPECT_FALSE(w.isMinimized());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.trayIcon()->isVisible());
}

TEST_F(MainWidgetTest, OnlyAClickOrDoubleClickOnTheTrayIconRestores)
{
    const struct {
        QSystemTrayIcon::ActivationReason reason;
        bool restores;
    } cases[] = {
        {QSystemTrayIcon::Trigger, true},
        {QSystemTrayIcon::DoubleClick, true},
        {QSystemTrayIcon::Context, false},
        {QSystemTrayIcon::MiddleClick, false},
        {QSystemTrayIcon::Unknown, false},
    };
    for (const auto& c : cases) {
        MainWidget w;
        w.show();
        w.hideToTray();
        ASSERT_TRUE(w.isMinimized());
        w.onSystemTrayClicked(c.reason);
        EXPECT_EQ(!w.isMinimized(), c.restores) << c.reason;
    }
}

TEST_F(MainWidgetTest, TrayExitEndsTheEventLoopWithZero)
{
    MainWidget w;
    w.show();
    QTimer::singleShot(0, &w, [&w] { w.trayMenu()->actions().first()->trigger(); });
    // A missing exit would otherwise hang the test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(MainWidgetTest, MinimiseButtonMinimisesTheWindow)
{
    MainWidget w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.titleBar()->minimizeButton(), Qt::LeftButton);
    EXPECT_TRUE(w.isMinimized());
}

using MainWidgetDeathTest = MainWidgetTest;

TEST_F(MainWidgetDeathTest, CloseButtonEndsTheProcessAtOnceWithOne)
{
    MainWidget w;
    w.show();
    EXPECT_EXIT(QTest::mouseClick(w.titleBar()->closeButton(), Qt::LeftButton), ::testing::ExitedWithCode(1), "");
}

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(MainWidgetTest, TheBottomLinkOpensTheWebSite)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    MainWidget w;
    w.show();
    QTest::mouseClick(w.bottomBar()->link(), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first(), QUrl(BottomBar::webSite()));
    EXPECT_TRUE(w.bottomBar()->link()->text().contains(BottomBar::webSite()));
}

TEST_F(MainWidgetTest, GuideAndContactButtonsOpenTheirTexts)
{
    MainWidget w;
    w.show();
    const struct {
        QPushButton* button;
        const char* title;
        QString text;
    } cases[] = {
        {w.titleBar()->courseButton(), "视频教程", HelpTextDialog::courseText()},
        {w.titleBar()->contactButton(), "联系客服", HelpTextDialog::contactText()},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        HelpTextDialog* shown = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<HelpTextDialog*>(top); d && d->isVisible() && d->windowTitle() == c.title)
                shown = d;
        ASSERT_NE(shown, nullptr) << c.title;
        EXPECT_FALSE(c.text.isEmpty());
        shown->close();
    }
    EXPECT_TRUE(HelpTextDialog::contactText().contains(MyContext::version()));
}

// Without a way to hear the hot-keys and without the desktop's shortcut
// portal, the pages offer the command line to bind instead and a notice says
// so; the pages' runs are what the control service reports and stops.
TEST_F(MainWidgetTest, OutsideControlOffersTheCommandLineWhereNoHotKeyCanBeHeard)
{
    const testsupport::EnvGuard desktop("TARNWICK_HOTKEYS", "desktop");
    MainWidget w;
    OutsideControl control(w);
    control.start(QDBusConnection(QStringLiteral("no bus at all")));
    EXPECT_TRUE(w.conClickWT()->mainWT()->desktopCommand().endsWith(" --toggle clicker"));
    EXPECT_TRUE(w.keyClickMainWT()->desktopCommand().endsWith(" --toggle keys"));
    const QStringList notices = testsupport::shownNotices(&w);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains(w.conClickWT()->mainWT()->desktopCommand()));
    testsupport::closeNotices();

    EXPECT_EQ(control.service().state(), "idle");
    w.conClickWT()->mainWT()->toggleClicking();
    EXPECT_EQ(control.service().state(), "clicker");
    EXPECT_FALSE(control.service().stopAny().refused());
    EXPECT_FALSE(w.conClickWT()->mainWT()->isClicking());
    EXPECT_EQ(control.service().state(), "idle");
}

} // namespace

#include "mainwidget_test.moc"
