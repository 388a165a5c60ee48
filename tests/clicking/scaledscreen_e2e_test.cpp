// The clicker page and a window-mode script on a screen that the toolkit
// scales by 2, as on a high-density screen, and prompt stops of both
// clicking pages with a ten-second period. The user is xdotool; what
// arrives is watched by an independent client in another process.

#include "clicking/clickcodes.h"
#include "clicking/clickrate.h"
#include "clicking/conclickmainwt.h"
#include "clicking/keyclickmainwt.h"
#include "context/mycontext.h"
#include "engine/playscriptthread.h"
#include "hooks/globalhooks.h"
#include "keycapture/keypressdialog.h"
#include "platform/platform.h"
#include "support/probeprocess.h"
#include "support/userdriver.h"
#include "support/winmodeguard.h"
#include "pickers/commonmouseposwt.h"
#include "targeting/runcontext.h"
#include "widgets/mycombobox.h"
#include "widgets/mylineedit.h"
#include "xtools.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <iostream>

namespace {

using namespace userdriver;

// Set before the test main creates the application, which reads it once.
const bool kScaledByTwo = qputenv("QT_SCALE_FACTOR", "2");

// A probe window in the screen's right half, which the toolkit's logical
// size (960 x 540 here) does not even reach.
struct Probe {
    std::unique_ptr<testsupport::ProbeProcess> process;
    xtools::WindowInfo window;
    quint64 id = 0;
};

Probe startProbe(const QString& title)
{
    Probe probe;
    probe.process = std::make_unique<testsupport::ProbeProcess>(
        QStringLiteral(TARNWICK_XPROBE), QStringList{"--geometry", "300x300+1500+600", "--title", title, "--times", "1"});
    const QRegularExpressionMatch ready = probe.process->waitForLine(QRegularExpression("^ready (\\d+) "));
    EXPECT_TRUE(ready.hasMatch());
    probe.id = ready.captured(1).toULongLong();
    probe.window = xtools::windowInfo(probe.id);
    EXPECT_TRUE(probe.window.found);
    return probe;
}

// The X server's time stamp at the end of a probe line.
qint64 timeOf(const QString& line)
{
    return line.section(' ', -1).toLongLong();
}

class ScaledScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kScaledByTwo);
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        ASSERT_EQ(MyContext::screenSize(), QSize(1920, 1080)) << "normalised against the device pixels";
    }

    void TearDown() override
    {
        for (KeyHook hook : {KeyHook::ConCli, KeyHook::KeyClick})
            removeKeyHook(hook);
    }
};

TEST_F(ScaledScreenTest, TheClickerClicksTheFixedPointPickedWithTheOverlay)
{
    ConClickMainWT page;
    page.show();
    page.cliPosCom()->setCurrentIndex(POSITION_FIXED);
    Probe probe = startProbe("scaled click counter");
    const QPoint target(probe.window.x + probe.window.border + 150, probe.window.y + probe.window.border + 150);

    playUser([&] {
        QMetaObject::invokeMethod(&page, [&page] { page.onGetPosBtnClicked(); }, Qt::QueuedConnection);
        ASSERT_EQ(modalDialog<CommonMousePosWT>(), page.mousePosWT());
        moveTo(target + QPoint(-40, -30));
        moveTo(target);
        xdotool({"click", "1"});
        ASSERT_TRUE(uiHolds([&page] { return !page.mousePosWT()->isVisible(); }));
        EXPECT_EQ(onUi([&page] { return page.xEdit()->text(); }), QString::number(target.x()));
        EXPECT_EQ(onUi([&page] { return page.yEdit()->text(); }), QString::number(target.y()));

        moveTo(QPoint(20, 20));
        probe.process->takeAll();
        onUi([&page] { page.toggleClicking(); });
        const QStringList lines = probe.process->takeLines(6);
        ASSERT_EQ(lines.size(), 6);
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].section(' ', 0, 3), i % 2 == 0 ? "press 1 150 150" : "release 1 150 150") << i;
        onUi([&page] { page.toggleClicking(); });
    });
    QPointer<ConClickThread> worker = page.thread();
    EXPECT_TRUE(waitUntil([&worker] { return worker.isNull() || worker->isFinished(); }));
}

TEST_F(ScaledScreenTest, AWindowModeScriptClicksItsPointInTheWindow)
{
    testsupport::WinModeGuard modeGuard;
    Probe probe = startProbe("scaled script target");
    platform::WinRect outer;
    ASSERT_TRUE(platform::current().windows().windowRect(probe.id, &outer));
    const QPoint scriptPoint(40, 70);
    const QPoint inProbe =
        scriptPoint + QPoint(outer.left, outer.top) - QPoint(probe.window.x + probe.window.border, probe.window.y + probe.window.border);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath("default");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mouseMove(40, 70)\nmouseLeftClick(40, 70)\n");
    file.close();

    probe.process->takeAll();
    PlayScriptThread runner(script, "scaled");
    runner.setRunContext(RunContext::forWindow(probe.id));
    QSignalSpy over(&runner, &PlayScriptThread::runingOver);
    runner.start();
    ASSERT_TRUE(waitUntil([&over] { return over.count() == 1; }));
    runner.wait();
    EXPECT_EQ(runner.failedRuns(), 0);
    const QStringList lines = probe.process->takeLines(2);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].section(' ', 0, 3), QString("press 1 %1 %2").arg(inProbe.x()).arg(inProbe.y()));
    EXPECT_EQ(lines[1].section(' ', 0, 3), QString("release 1 %1 %2").arg(inProbe.x()).arg(inProbe.y()));
}

// The key presser holds A for ten seconds a cycle; the user's F8 ends the
// hold at once. The probe has the focus and sees the F8 and the release of
// A, each with the server's time.
TEST_F(ScaledScreenTest, F8EndsATenSecondHoldOfTheKeyPresserAtOnce)
{
    KeyClickMainWT page;
    page.show();
    page.splitCom()->setCurrentIndex(INTERVAL_CUSTOM);
    page.splitEdit()->setText("10");
    Probe probe = startProbe("hold watcher");

    qint64 measured = -1;
    playUser([&] {
        QMetaObject::invokeMethod(&page, [&page] { page.onMuitiChooseKeyBtn(); }, Qt::QueuedConnection);
        KeyPressDialog* capture = modalDialog<KeyPressDialog>();
        ASSERT_NE(capture, nullptr);
        pressKey("a");
        ASSERT_TRUE(uiHolds([capture] { return capture->key() == 'A'; }));
        onUi([capture] { capture->okButton()->click(); });
        ASSERT_TRUE(uiHolds([&page] { return page.keyCode() == 'A'; }));
        ASSERT_TRUE(onUi([] { return installKeyHook(KeyHook::KeyClick); }));
        // The capture dialog had the focus; the keys go to the probe now.
        xdotool({"windowfocus", "--sync", QString::number(probe.id)});
        probe.process->takeAll();
        pressKey("F8");
        ASSERT_TRUE(uiHolds([&page] { return page.isPressing(); }));
        const QStringList held = linesUntil(*probe.process, QRegularExpression("^keypress a "));
        ASSERT_TRUE(held.filter(QRegularExpression("^keypress a ")).size() == 1) << held.join(" | ").toStdString();
        pressKey("F8");
        const QStringList lines = linesUntil(*probe.process, QRegularExpression("^keyrelease a "));
        const int f8 = lines.indexOf(QRegularExpression("^keypress F8 .*"));
        const int release = lines.indexOf(QRegularExpression("^keyrelease a .*"));
        ASSERT_GE(f8, 0) << lines.join(" | ").toStdString();
        ASSERT_GT(release, f8) << lines.join(" | ").toStdString();
        measured = timeOf(lines[release]) - timeOf(lines[f8]);
        ASSERT_TRUE(uiHolds([&page] { return !page.isPressing(); }));
    });
    std::cout << "key presser: A released " << measured << " ms after F8" << std::endl;
    RecordProperty("release_after_f8_ms", int(measured));
    EXPECT_GE(measured, 0);
    EXPECT_LT(measured, 5000) << "the hold was slept out";
}

// The clicker clicks, then pauses ten seconds; the user's F8 ends the run at
// once. Measured from just before xdotool sends the F8 (so the figure also
// holds xdotool's start and the hook's delivery) to the end of the worker.
TEST_F(ScaledScreenTest, F8EndsATenSecondPauseOfTheClickerAtOnce)
{
    ConClickMainWT page;
    page.show();
    page.splitCom()->setCurrentIndex(INTERVAL_CUSTOM);
    page.splitEdit()->setText("10");
    ASSERT_TRUE(installKeyHook(KeyHook::ConCli));
    Probe probe = startProbe("pause watcher");

    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> endedAt{-1};
    qint64 sentAt = -1;
    playUser([&] {
        moveTo(QPoint(probe.window.x + 100, probe.window.y + 100));
        pressKey("F8");
        ASSERT_TRUE(uiHolds([&page] { return page.isClicking(); }));
        ASSERT_TRUE(probe.process->waitForLine(QRegularExpression("^release 1 ")).hasMatch());
        QPointer<ConClickThread> worker = onUi([&page] { return QPointer<ConClickThread>(page.thread()); });
        ASSERT_FALSE(worker.isNull());
        QObject::connect(worker, &QThread::finished, worker, [&] { endedAt = clock.elapsed(); },
                         Qt::DirectConnection);
        sentAt = clock.elapsed();
        pressKey("F8");
        ASSERT_TRUE(uiHolds([&page] { return !page.isClicking(); }));
        ASSERT_TRUE(waitUntil([&endedAt] { return endedAt.load() >= 0; }));
    });
    const qint64 measured = endedAt.load() - sentAt;
    std::cout << "clicker: worker ended " << measured << " ms after F8 was sent" << std::endl;
    RecordProperty("worker_end_after_f8_ms", int(measured));
    EXPECT_GE(sentAt, 0);
    EXPECT_LT(measured, 5000) << "the pause was slept out";
}

} // namespace
