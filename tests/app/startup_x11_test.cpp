#include "platform/platform.h"
#include "support/programcopy.h"
#include "support/runcommand.h"
#include "support/waits.h"
#include "support/xvfbserver.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>


using testsupport::ProgramCopy;
using testsupport::waitUntil;

namespace {

const QString kProgram = QStringLiteral(TARNWICK_PROGRAM);

// A start under the sanitizers on a busy machine was seen to take longer
// than the usual limit.
constexpr int kStartWaitMs = 3 * testsupport::kWaitMs;

platform::WindowHandle waitForWindow(const QString& title)
{
    platform::WindowHandle found = 0;
    waitUntil([&] {
        found = platform::current().windows().findWindow("tarnwick", title);
        return found != 0;
    }, kStartWaitMs);
    return found;
}

double drawnShare(const QImage& image)
{
    qint64 drawn = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            drawn += (image.pixel(x, y) & 0xffffff) != 0;
    const qint64 sampled = qint64((image.height() + 3) / 4) * ((image.width() + 3) / 4);
    return sampled ? double(drawn) / double(sampled) : 0.0;
}

bool windowGone(platform::WindowHandle window)
{
    platform::WinRect rect;
    return !platform::current().windows().windowRect(window, &rect);
}

class StartupTest : public ::testing::Test {
protected:
    QTemporaryDir m_dataHome;
};

// Whether the program's main window is on that display, asked by another
// client of it.
bool mainWindowOn(const QByteArray& display)
{
    return testsupport::runCommand("xwininfo", {"-display", QString::fromLatin1(display), "-root", "-tree"})
        .out.contains("\"Tarnwick\": (\"tarnwick\"");
}

TEST_F(StartupTest, SecondCopyIsRefusedAndAKilledCopyDoesNotBlockTheNextStart)
{
    ProgramCopy first(kProgram, m_dataHome.path());
    const platform::WindowHandle mainWindow = waitForWindow("Tarnwick");
    ASSERT_NE(mainWindow, 0u) << "the first copy shows no main window";

    ProgramCopy second(kProgram, m_dataHome.path());
    const platform::WindowHandle notice = waitForWindow("温馨提示");
    ASSERT_NE(notice, 0u) << "the second copy shows no notice";
    EXPECT_EQ(second.process().state(), QProcess::Running) << "the notice waits for the user";

    // The notice is dismissed as a user would: focus it once it is on the
    // screen and press Return.
    const QString noticeId = QString::number(notice);
    ASSERT_TRUE(waitUntil([&] {
        return testsupport::runCommand("xwininfo", {"-id", noticeId}).out.contains("IsViewable");
    }));
    testsupport::runCommand("xdotool", {"windowfocus", "--sync", noticeId, "key", "Return"});
    ASSERT_TRUE(second.waitForExit());
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0);
    EXPECT_EQ(first.process().state(), QProcess::Running) << "the first copy keeps running";
    EXPECT_FALSE(windowGone(mainWindow));

    // A kill ends the copy without its destructors, as a crash or the
    // immediate close would; the next start must not find the mark held.
    ::kill(static_cast<pid_t>(first.process().processId()), SIGKILL);
    ASSERT_TRUE(first.waitForExit());
    ASSERT_TRUE(waitUntil([&] { return windowGone(mainWindow); }));

    ProgramCopy third(kProgram, m_dataHome.path());
    const platform::WindowHandle restarted = waitForWindow("Tarnwick");
    EXPECT_NE(restarted, 0u) << "a start after the kill is refused";
    EXPECT_EQ(platform::current().windows().findWindow("tarnwick", "温馨提示"), 0u);
}

// A user who logs out and in again gets a new display; the copy on the old one
// must neither live on nor keep the new one from starting.
TEST_F(StartupTest, ACopyEndsWhenItsServerGoesAwayAndCopiesOnOtherDisplaysRun)
{
    QString why;
    std::unique_ptr<testsupport::XvfbServer> other = testsupport::XvfbServer::start({"-screen", "0", "1280x800x24"}, &why);
    ASSERT_TRUE(other) << why.toStdString();
    ProgramCopy there(kProgram, m_dataHome.path(), other->display());
    ASSERT_TRUE(waitUntil([&] { return mainWindowOn(other->display()); }, kStartWaitMs))
        << "no main window on the other display";

    ProgramCopy here(kProgram, m_dataHome.path());
    EXPECT_NE(waitForWindow("Tarnwick"), 0u) << "the copy on another display kept this one from starting";
    EXPECT_EQ(platform::current().windows().findWindow("tarnwick", "温馨提示"), 0u);

    other.reset();
    ASSERT_TRUE(there.waitForExit()) << "the copy outlived its X server";
    EXPECT_EQ(there.process().exitStatus(), QProcess::NormalExit) << "a crash instead of an exit";
    EXPECT_EQ(there.process().exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(there.process().readAllStandardError()).contains("ending now"));
    EXPECT_EQ(here.process().state(), QProcess::Running);
}

// Ended from outside, the program quits as it does from its own window,
// where what its workers hold is released and the keycodes it borrowed are
// given back, instead of dying of the signal.
TEST_F(StartupTest, TerminationSignalsQuitTheProgramInOrder)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        ProgramCopy copy(kProgram, m_dataHome.path());
        ASSERT_NE(waitForWindow("Tarnwick"), 0u);
        ASSERT_EQ(::kill(static_cast<pid_t>(copy.process().processId()), signal), 0);
        ASSERT_TRUE(copy.waitForExit());
        EXPECT_EQ(copy.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy.process().exitCode(), 0);
    }
}

TEST_F(StartupTest, MainWindowIsShownAndStartEmptiesTheCodecFolder)
{
    const QString codec = m_dataHome.path() + "/tarnwick/temp/codec";
    ASSERT_TRUE(QDir().mkpath(codec + "/leftover/inner"));
    QFile stale(codec + "/.hidden-part");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    ProgramCopy copy(kProgram, m_dataHome.path());
    const platform::WindowHandle mainWindow = waitForWindow("Tarnwick");
    ASSERT_NE(mainWindow, 0u);

    EXPECT_TRUE(waitUntil([&] {
        return QDir(codec).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
    }));
    EXPECT_TRUE(QDir(codec).exists()) << "the folder itself stays";
    EXPECT_TRUE(QDir(m_dataHome.path() + "/tarnwick/script/hong").exists());
    EXPECT_TRUE(QDir(m_dataHome.path() + "/tarnwick/script/recorder").exists());
    EXPECT_TRUE(QDir(m_dataHome.path() + "/tarnwick/temp/screenshot").exists());

    platform::WinRect rect;
    ASSERT_TRUE(platform::current().windows().windowRect(mainWindow, &rect));
    EXPECT_EQ(rect.width(), 1100);
    EXPECT_EQ(rect.height(), 800);

    // The window is drawn once it is mapped: most of its rectangle then
    // differs from the bare black root.
    QImage shot;
    ASSERT_TRUE(waitUntil([&] {
        shot = QGuiApplication::primaryScreen()
                   ->grabWindow(0, rect.left, rect.top, rect.width(), rect.height())
                   .toImage();
        return !shot.isNull() && drawnShare(shot) > 0.5;
    }));
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(SCREENSHOT_DIR) + "/main_window_1920x1080.png"));
}

TEST(StartupFailureTest, MissingDesktopIsNamedNotCrashedOn)
{
    struct Case {
        QStringList serverArguments; // empty: no server at all
        QString expected;
    };
    const Case cases[] = {
        {{}, "cannot open X display"},
        {{"-extension", "XTEST"}, "XTEST"},
        {{"-extension", "RECORD"}, "RECORD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        std::unique_ptr<testsupport::XvfbServer> server;
        QByteArray display = ":4095";
        if (!c.serverArguments.isEmpty()) {
            QString why;
            server = testsupport::XvfbServer::start(c.serverArguments, &why);
            ASSERT_TRUE(server) << why.toStdString();
            display = server->display();
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(display));
        env.remove("TARNWICK_PLATFORM");
        program.setProcessEnvironment(env);
        program.start(kProgram, QStringList());
        ASSERT_TRUE(program.waitForFinished(testsupport::kWaitMs));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "a crash instead of a message";
        EXPECT_NE(program.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(c.expected))
            << "stderr does not name what is missing";
    }
}

} // namespace
