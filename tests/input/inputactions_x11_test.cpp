#include "context/mycontext.h"
#include "input/heldinput.h"
#include "input/inputactions.h"
#include "platform/platform.h"
#include "targeting/bindtargetwindow.h"
#include "targeting/runcontext.h"
#include "targeting/winmode.h"

#include "support/probeprocess.h"
#include "support/runcommand.h"
#include "support/waits.h"
#include "support/winmodeguard.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

QPoint pointerByXdotool()
{
    const QString out = testsupport::runCommand("xdotool", {"getmouselocation"}).out;
    const QRegularExpressionMatch m = QRegularExpression("x:(\\d+) y:(\\d+)").match(out);
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
}

// Runs an action on a worker thread, as the script runner does, in the given
// run context, while this thread keeps serving the message boxes it is asked
// for.
void onWorker(const std::function<void()>& action, const RunContext& context = RunContext())
{
    std::unique_ptr<QThread> worker(QThread::create([action, context] {
        const RunContextScope run(context);
        action();
        HeldInput::releaseCurrentThread();
    }));
    worker->start();
    ASSERT_TRUE(testsupport::waitUntil([&] { return worker->isFinished(); }));
}

class InputActionsX11 : public ::testing::Test {
protected:
    void SetUp() override { MyContext::setScreenClass(1920, 1080, 96); }

    testsupport::WinModeGuard m_winMode;
};

TEST_F(InputActionsX11, MoveReachesTheMappedPointInBothModes)
{
    testsupport::ProbeProcess xlogo("xlogo", {"-geometry", "200x150+300+200", "-title", "mapped target"});
    platform::WindowHandle target = 0;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        target = platform::current().windows().findWindow("XLogo", "mapped target");
        return target != 0;
    }));

    onWorker([] { mouseMove(10, 20); });
    EXPECT_EQ(pointerByXdotool(), QPoint(10, 20));

    QTemporaryDir dir;
    QSettings sing(dir.filePath("sing.ini"), QSettings::IniFormat);
    sing.setValue("winMode", WIN_MODE_WINDOW);
    sing.setValue("topWinClassName", "XLogo");
    sing.setValue("topWinTitleName", "mapped target");
    RunContext context;
    ASSERT_TRUE(bindTargetWindow(sing, &context));

    const struct {
        QPoint script;
        QPoint screen;
    } cases[] = {{{0, 0}, {300, 200}}, {{10, 20}, {310, 220}}, {{199, 149}, {499, 349}}};
    for (const auto& c : cases) {
        onWorker([&] { mouseMove(c.script.x(), c.script.y()); }, context);
        EXPECT_EQ(pointerByXdotool(), c.screen) << "script point " << c.script.x() << "," << c.script.y();
        QPoint back;
        onWorker([&] { back = getMousePos(); }, context);
        EXPECT_EQ(back, c.script) << "getMousePos does not lead back to the script point";
    }
}

TEST_F(InputActionsX11, SayStringTypesIntoAnotherProgramsLineEdit)
{
    testsupport::ProbeProcess probe(QStringLiteral(TARNWICK_QTPROBE),
                                    {"--geometry", "200,200,400,300", "--title", "typing target"});
    ASSERT_TRUE(probe.waitForLine(QRegularExpression("^ready")).hasMatch());

    // The line edit sits at the top of the probe's window; sayString clicks
    // where the pointer is to give it the focus.
    onWorker([] { mouseMove(400, 222); });
    const QByteArray text = "你好, Tarnwick \"quoted\" \\ back";
    bool typed = false;
    onWorker([&] { typed = sayString(text); });
    ASSERT_TRUE(typed);

    // The line edit reports each character as it comes; the last report
    // holds them all.
    const QRegularExpressionMatch line = probe.waitForLine(
        QRegularExpression("^text (" + QRegularExpression::escape(QString::fromUtf8(text)) + ")$"));
    ASSERT_TRUE(line.hasMatch()) << "the text did not arrive whole: " << probe.takeAll().join('\n').toStdString();
    EXPECT_EQ(line.captured(1), QString::fromUtf8(text));
}

} // namespace
