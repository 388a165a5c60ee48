#include "platform/sim/simdesktop.h"
#include "support/logcapture.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "support/winmodeguard.h"
#include "support/winprinters.h"
#include "targeting/bindtargetwindow.h"
#include "targeting/coordmapping.h"
#include "targeting/runcontext.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <optional>

using namespace platform;

namespace {

class TargetingTest : public testsupport::SimDesktopTest {
protected:
    TargetingTest()
    {
        m_window = sim().simWindows().addWindow({100, 50, 900, 650}, QString::fromUtf8("记事本"), "Notepad");
    }

    // The test thread runs in this mode with this target until told otherwise.
    void bindRunWindow(WindowHandle window, int mode = WIN_MODE_WINDOW)
    {
        RunContext context = RunContext::forWindow(window);
        context.winMode = mode;
        m_context.reset();
        m_context.emplace(context);
    }

    testsupport::WinModeGuard m_modeGuard;
    std::optional<RunContextScope> m_context;
    testsupport::LogCapture m_log;
    WindowHandle m_window = 0;
};

TEST_F(TargetingTest, StartsInWholeScreenModeWithoutTargets)
{
    EXPECT_EQ(currentRunContext().winMode, 380);
    EXPECT_EQ(currentRunContext().window, 0u);
    EXPECT_EQ(editorWinMode(), 380);
    EXPECT_TRUE(editorWinInfo().isEmpty());
}

TEST(WinInfoTest, HoldsHandleAndNamesUntilReset)
{
    WinInfo info;
    EXPECT_TRUE(info.isEmpty());
    info.setHandle(0x1234);
    info.setClassName("Notepad");
    info.setTitle("Untitled");
    EXPECT_FALSE(info.isEmpty());
    EXPECT_EQ(info.handle(), 0x1234u);
    EXPECT_EQ(info.className(), "Notepad");
    EXPECT_EQ(info.title(), "Untitled");
    info.reset();
    EXPECT_TRUE(info.isEmpty());
    EXPECT_EQ(info.handle(), 0u);
    EXPECT_TRUE(info.className().isEmpty());
    EXPECT_TRUE(info.title().isEmpty());
}

TEST_F(TargetingTest, MapToScreenIsTheIdentityInWholeScreenMode)
{
    bindRunWindow(m_window, WIN_MODE_SCREEN);
    const QPoint points[] = {{0, 0}, {10, 20}, {-5, 3000}, {1919, 1079}};
    for (const QPoint& p : points)
        EXPECT_EQ(mapToScreen(p.x(), p.y()), p);
    EXPECT_FALSE(m_log.contains("winmode not global=============================="));
}

TEST_F(TargetingTest, MapToScreenAddsTheTargetCornerAndFollowsTheWindow)
{
    bindRunWindow(m_window);
    EXPECT_EQ(mapToScreen(10, 20), QPoint(110, 70));
    EXPECT_EQ(mapToScreen(-10, 0), QPoint(90, 50));
    EXPECT_TRUE(m_log.contains("winmode not global=============================="));
    EXPECT_TRUE(m_log.contains("rect x:100,rect y:50,realX:110,realY:70,x:10,y:20"));

    sim().simWindows().setWindowRect(m_window, {300, 400, 500, 600});
    EXPECT_EQ(mapToScreen(10, 20), QPoint(310, 420));

    bindRunWindow(m_window, 7);
    EXPECT_EQ(mapToScreen(10, 20), QPoint(310, 420)) << "anything but 380 is window mode";
}

TEST_F(TargetingTest, MapToScreenWithoutAReadableTargetUsesScreenPointsAndSaysSo)
{
    struct Case {
        const char* what;
        bool bind;
        bool close;
    };
    const Case cases[] = {{"no window bound", false, false}, {"window closed", true, true}};
    for (const Case& c : cases) {
        m_log.clear();
        bindRunWindow(c.bind ? m_window : 0);
        if (c.close)
            sim().simWindows().closeWindow(m_window);
        EXPECT_EQ(mapToScreen(10, 20), QPoint(10, 20)) << c.what;
        EXPECT_EQ(mapToScript(10, 20), QPoint(10, 20)) << c.what;
        EXPECT_EQ(captureArea(), (WinRect{0, 0, 1920, 1080})) << c.what;
        EXPECT_TRUE(m_log.lines().filter("has no readable rectangle; using screen coordinates").size() >= 3)
            << c.what;
    }
}

TEST_F(TargetingTest, MapToScriptInvertsMapToScreen)
{
    bindRunWindow(m_window);
    const QPoint screenPoints[] = {{100, 50}, {110, 70}, {0, 0}, {1919, 1079}, {950, 700}};
    for (const QPoint& s : screenPoints) {
        const QPoint script = mapToScript(s.x(), s.y());
        EXPECT_EQ(script, s - QPoint(100, 50));
        EXPECT_EQ(mapToScreen(script.x(), script.y()), s);
    }
    bindRunWindow(m_window, WIN_MODE_SCREEN);
    EXPECT_EQ(mapToScript(110, 70), QPoint(110, 70));
}

TEST_F(TargetingTest, MapFromScreenClampsToTheWindow)
{
    struct Case {
        const char* what;
        QPoint screen;
        QPoint expected;
    };
    // The window spans 100..900 by 50..650: 800 x 600.
    const Case cases[] = {
        {"inside", {110, 70}, {10, 20}},
        {"top-left corner", {100, 50}, {0, 0}},
        {"left of the window", {40, 70}, {0, 20}},
        {"above the window", {110, 10}, {10, 0}},
        {"beyond the right edge", {1500, 70}, {800, 20}},
        {"below the bottom edge", {110, 1000}, {10, 600}},
        {"on the right and bottom edges", {900, 650}, {800, 600}},
        {"far outside on both axes", {-300, 2000}, {0, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapFromScreen(c.screen.x(), c.screen.y(), m_window), c.expected) << c.what;

    EXPECT_EQ(currentRunContext().winMode, 380) << "the pickers' mapping does not depend on the run mode";
    EXPECT_EQ(mapFromScreen(110, 70, 0x9999), QPoint(110, 70)) << "unknown window keeps the screen point";
}

TEST_F(TargetingTest, CaptureAreaIsTheScreenOrTheWindowWhereverItIsNow)
{
    EXPECT_EQ(captureArea(), (WinRect{0, 0, 1920, 1080}));
    sim().simWindows().setScreenSize(QSize(2560, 1440));
    EXPECT_EQ(captureArea(), (WinRect{0, 0, 2560, 1440})) << "the desktop's size, read at each call";

    bindRunWindow(m_window);
    EXPECT_EQ(captureArea(), (WinRect{100, 50, 900, 650}));
    sim().simWindows().setWindowRect(m_window, {700, 300, 1300, 800});
    EXPECT_EQ(captureArea(), (WinRect{700, 300, 1300, 800}));
}

class BindTargetWindowTest : public TargetingTest {
protected:
    // The script's "sing.ini" with the given keys; a null value leaves a key out.
    std::unique_ptr<QSettings> singIni(const QVariant& winMode, const QVariant& className, const QVariant& title)
    {
        const QString path = m_dir.filePath("sing.ini");
        {
            QSettings writer(path, QSettings::IniFormat);
            writer.clear();
            if (!winMode.isNull())
                writer.setValue("winMode", winMode);
            if (!className.isNull())
                writer.setValue("topWinClassName", className);
            if (!title.isNull())
                writer.setValue("topWinTitleName", title);
        }
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    }

    QTemporaryDir m_dir;
};

TEST_F(BindTargetWindowTest, FindsTheSavedWindowAndMakesTheRunContext)
{
    const auto settings = singIni(381, "Notepad", QString::fromUtf8("记事本"));
    RunContext context;
    EXPECT_TRUE(bindTargetWindow(*settings, &context));
    EXPECT_EQ(context.winMode, 381);
    EXPECT_EQ(context.window, m_window);
    EXPECT_EQ(context.windowClass, "Notepad");
    EXPECT_EQ(context.windowTitle, QString::fromUtf8("记事本"));
    EXPECT_TRUE(m_log.contains("============================x:100,======================y:50,className:Notepad"));
    EXPECT_EQ(mapToScreen(10, 20), QPoint(10, 20)) << "nothing changes until a run installs the context";
    const RunContextScope run(context);
    EXPECT_EQ(mapToScreen(10, 20), QPoint(110, 70));
}

TEST_F(BindTargetWindowTest, ReportsAMissingWindowAndLeavesNoStaleHandle)
{
    RunContext context;
    context.window = m_window;
    context.windowClass = "Old";
    const auto settings = singIni(381, "Notepad", "Another title");
    EXPECT_FALSE(bindTargetWindow(*settings, &context));
    EXPECT_EQ(context.winMode, 381);
    EXPECT_EQ(context.window, 0u);
    EXPECT_EQ(context.windowClass, "Notepad");
    EXPECT_EQ(context.windowTitle, "Another title");
    EXPECT_FALSE(m_log.lines().filter("no target window with class Notepad and title Another title").isEmpty());
}

TEST_F(BindTargetWindowTest, MissingKeysReadAsWholeScreenAndTheTextOne)
{
    const auto empty = singIni(QVariant(), QVariant(), QVariant());
    RunContext context;
    context.winMode = WIN_MODE_WINDOW;
    context.window = m_window;
    EXPECT_TRUE(bindTargetWindow(*empty, &context));
    EXPECT_EQ(context.winMode, 380);
    EXPECT_EQ(context.window, 0u) << "a whole-screen run has no target";

    const auto noNames = singIni(381, QVariant(), QVariant());
    EXPECT_FALSE(bindTargetWindow(*noNames, &context));
    EXPECT_EQ(context.windowClass, "1");
    EXPECT_EQ(context.windowTitle, "1");

    const WindowHandle named1 = sim().simWindows().addWindow({5, 6, 50, 60}, "1", "1");
    EXPECT_TRUE(bindTargetWindow(*noNames, &context));
    EXPECT_EQ(context.window, named1);

    const auto noTitle = singIni(381, "Notepad", QVariant());
    EXPECT_FALSE(bindTargetWindow(*noTitle, &context)) << "the class alone does not match";
}

TEST_F(BindTargetWindowTest, WholeScreenSettingsNeedNoWindow)
{
    const auto settings = singIni(380, "Notepad", QString::fromUtf8("记事本"));
    RunContext context;
    EXPECT_TRUE(bindTargetWindow(*settings, &context));
    EXPECT_EQ(context.winMode, 380);
    EXPECT_EQ(context.window, 0u);
    const RunContextScope run(context);
    EXPECT_EQ(mapToScreen(10, 20), QPoint(10, 20));
}

} // namespace
