#include "support/probeprocess.h"
#include "support/runcommand.h"
#include "support/waits.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// tarnwick-run on the private X server, watched through its output and an
// independent client (the Xlib probe) that reports the input it receives.
class TarnwickRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QRegularExpressionMatch ready = m_probe.waitForLine(QRegularExpression("^ready (\\d+) \\d+$"));
        ASSERT_TRUE(ready.hasMatch()) << "the probe window did not appear";
    }

    QString script(const QByteArray& text)
    {
        const QString path = m_dir.filePath("script.lua");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    void start(const QStringList& arguments)
    {
        m_run.start(QStringLiteral(TARNWICK_RUN), arguments);
        ASSERT_TRUE(m_run.waitForStarted(testsupport::kWaitMs)) << m_run.errorString().toStdString();
    }

    // The run may have ended already while this thread handled the
    // process's events (waiting for a line of its output).
    bool finish()
    {
        return m_run.state() == QProcess::NotRunning || m_run.waitForFinished(testsupport::kWaitMs);
    }

    bool probeSees(const QString& pattern)
    {
        return m_probe.waitForLine(QRegularExpression(pattern)).hasMatch();
    }

    // Waits for the script to print the line.
    bool scriptSays(const QByteArray& line)
    {
        return testsupport::waitUntil([&] { return m_run.canReadLine(); }) && m_run.readLine() == line + '\n';
    }

    QTemporaryDir m_dir;
    testsupport::ProbeProcess m_probe{QStringLiteral(TARNWICK_XPROBE),
                                      {"--geometry", "300x200+200+150", "--title", "run target"}};
    QProcess m_run;
};

TEST_F(TarnwickRunTest, RunsAScriptOnTheDesktop)
{
    start({script("mouseMove(250, 200) mouseLeftClick(250, 200) keyDown(65) keyUp(65) "
                  "print(getMousePos())")});
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_run.exitCode(), 0) << m_run.readAllStandardError().toStdString();
    EXPECT_TRUE(probeSees("^press 1 50 50 "));
    EXPECT_TRUE(probeSees("^release 1 50 50 "));
    EXPECT_TRUE(probeSees("^keypress a$"));
    EXPECT_TRUE(probeSees("^keyrelease a$"));
    EXPECT_EQ(m_run.readAllStandardOutput(), QByteArray("250.0\t200.0\n"));
}

// The runner's log is for --verbose; a user without a run-time folder is not
// told about it.
TEST_F(TarnwickRunTest, AQuietRunWritesNothingToStandardError)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("XDG_RUNTIME_DIR");
    env.insert("TMPDIR", m_dir.path());
    m_run.setProcessEnvironment(env);
    start({script("for i = 1, 20 do mouseLeftClick(250, 200) mSleep(5) end sayString('x') sayString('y')")});
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(m_run.readAllStandardError()), QString());
}

TEST_F(TarnwickRunTest, RunsRepeatedlyWithGlobalsKept)
{
    start({"--times", "3", script("n = (n or 0) + 1 print(n)")});
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitCode(), 0);
    EXPECT_EQ(m_run.readAllStandardOutput(), QByteArray("1\n2\n3\n"));
}

TEST_F(TarnwickRunTest, WindowModeCountsFromTheWindow)
{
    start({"--window", "TarnwickProbe", "run target",
           script("mouseMove(30, 40) mouseLeftClick(30, 40) print(getMousePos())")});
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitCode(), 0) << m_run.readAllStandardError().toStdString();
    EXPECT_TRUE(probeSees("^press 1 30 40 "));
    EXPECT_EQ(m_run.readAllStandardOutput(), QByteArray("30.0\t40.0\n")) << "pointer positions in window terms too";
}

TEST_F(TarnwickRunTest, ScriptErrorsGoToStandardErrorAndTheExitStatus)
{
    start({"--times", "2", script("print('before') error('broken on purpose')")});
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitCode(), 1);
    const QString errors = QString::fromUtf8(m_run.readAllStandardError());
    EXPECT_EQ(errors.count("broken on purpose"), 2) << errors.toStdString();
    EXPECT_TRUE(errors.contains("run 2: ")) << errors.toStdString();
    EXPECT_EQ(m_run.readAllStandardOutput(), QByteArray("before\nbefore\n")) << "a failed run does not end the others";
}

TEST_F(TarnwickRunTest, RefusesWhatItCannotStart)
{
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"/nonexistent/script.lua"}, "cannot read the script"},
        {{"--window", "NoSuchClass", "no such title", "SCRIPT"}, "no top-level window of class 'NoSuchClass'"},
        {{"--times", "0", "SCRIPT"}, "--times needs a whole number of at least 1"},
    };
    const QString path = script("print('ran')");
    for (const auto& c : cases) {
        QStringList arguments = c.arguments;
        arguments.replaceInStrings("SCRIPT", path);
        start(arguments);
        ASSERT_TRUE(finish());
        EXPECT_EQ(m_run.exitCode(), 2) << c.error;
        EXPECT_TRUE(QString::fromUtf8(m_run.readAllStandardError()).contains(c.error)) << c.error;
        EXPECT_TRUE(m_run.readAllStandardOutput().isEmpty()) << c.error << ": nothing ran";
    }
}

// A package whose script hides os.execute from the import's scan.
TEST_F(TarnwickRunTest, AnImportedScriptRunsRestrictedUnlessTrusted)
{
    const QString escaped = m_dir.filePath("escaped");
    const QString folder = m_dir.filePath("shared/hostile");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile text(folder + "/default");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("keyDown(65) keyUp(65)\nlocal t = os; local f = t[\"exec\"..\"ute\"]; f(\"touch " + escaped.toUtf8()
               + "\")\n");
    text.close();
    const QString package = m_dir.filePath("hostile.wvh");
    const QString base = m_dir.filePath("hong");
    for (const QStringList& arguments : {QStringList{"export", folder, package}, QStringList{"import", package, base},
                                         QStringList{"import", "--trust", package, base, "trusted"}}) {
        const testsupport::CommandResult pkg = testsupport::runCommand(QStringLiteral(TARNWICK_PKG), arguments);
        ASSERT_EQ(pkg.exitCode, 0) << arguments.join(" ").toStdString() << ": " << pkg.err.toStdString();
    }

    const struct {
        const char* what;
        QStringList arguments;
        bool restricted;
    } cases[] = {
        {"imported", {base + "/hostile/default"}, true},
        {"trusted on import", {base + "/trusted/default"}, false},
        {"trusted, run with --restricted", {"--restricted", base + "/trusted/default"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(escaped);
        start(c.arguments);
        ASSERT_TRUE(finish());
        EXPECT_TRUE(probeSees("^keyrelease a$")) << "the script API works either way";
        const QString errors = QString::fromUtf8(m_run.readAllStandardError());
        if (c.restricted) {
            EXPECT_EQ(m_run.exitCode(), 1);
            EXPECT_TRUE(errors.contains("os.execute is not available to this script")) << errors.toStdString();
            EXPECT_FALSE(QFileInfo::exists(escaped));
        } else {
            EXPECT_EQ(m_run.exitCode(), 0) << errors.toStdString();
            EXPECT_TRUE(QFileInfo::exists(escaped));
        }
    }
}

TEST_F(TarnwickRunTest, PrecompiledChunksRunOnlyWhenAllowed)
{
    const QString source = script("keyDown(66) keyUp(66) print('compiled ran')");
    const QString chunk = m_dir.filePath("script.luac");
    QProcess luac;
    luac.start(QStringLiteral("luac5.4"), {"-o", chunk, source});
    ASSERT_TRUE(luac.waitForFinished(testsupport::kWaitMs));
    ASSERT_EQ(luac.exitCode(), 0) << luac.readAllStandardError().toStdString();

    start({chunk});
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitCode(), 2);
    const QString refusal = QString::fromUtf8(m_run.readAllStandardError());
    EXPECT_TRUE(refusal.contains(chunk + " is a precompiled Lua chunk, not script text")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("--allow-binary")) << refusal.toStdString();
    EXPECT_TRUE(m_run.readAllStandardOutput().isEmpty()) << "nothing ran";

    start({"--allow-binary", chunk});
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitCode(), 0) << m_run.readAllStandardError().toStdString();
    EXPECT_EQ(m_run.readAllStandardOutput(), QByteArray("compiled ran\n"));
    EXPECT_TRUE(probeSees("^keypress b$"));
}

TEST_F(TarnwickRunTest, CtrlCStopsTheScriptAndReleasesWhatItHolds)
{
    // Shift does not repeat while held, so the probe sees one press and,
    // after the stop, one release.
    start({script("mouseMove(250, 200) mouseLeftPress(250, 200) keyDown(16) "
                  "print('holding') io.stdout:flush() while true do end")});
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_run.canReadLine(); }));
    EXPECT_EQ(m_run.readLine(), QByteArray("holding\n"));
    ASSERT_TRUE(probeSees("^press 1 50 50 "));
    ASSERT_TRUE(probeSees("^keypress Shift_L$"));
    ASSERT_EQ(::kill(pid_t(m_run.processId()), SIGINT), 0);
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_run.exitCode(), 130);
    EXPECT_TRUE(probeSees("^keyrelease Shift_L$"));
    EXPECT_TRUE(probeSees("^release 1 50 50 "));
}

// A stop does not wait for what the script is doing to return: the run ends,
// with what the script holds released, long before the operation would.
TEST_F(TarnwickRunTest, AStopEndsTheScriptWhateverItIsDoing)
{
    QImage noise(40, 30, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("img"));
    ASSERT_TRUE(noise.save(m_dir.filePath("img/absent.png")));
    const struct {
        int signal;
        const char* name;
        const char* doing;
    } cases[] = {
        {SIGINT, "SIGINT", "mSleep(600000)"},
        {SIGTERM, "SIGTERM", "mSleep(600000)"},
        {SIGTERM, "SIGTERM", "waitingImgMatch('absent.png', 99, 600)"},
        {SIGTERM, "SIGTERM", "while true do end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " during " + c.doing);
        start({script(QByteArray("mouseMove(250, 200) mouseLeftPress(250, 200) keyDown(16) "
                                 "print('holding') io.stdout:flush() ")
                      + c.doing)});
        ASSERT_TRUE(scriptSays("holding"));
        ASSERT_TRUE(probeSees("^press 1 50 50 "));
        ASSERT_TRUE(probeSees("^keypress Shift_L$"));
        ASSERT_EQ(::kill(pid_t(m_run.processId()), c.signal), 0);
        ASSERT_TRUE(finish()) << "still running";
        EXPECT_EQ(m_run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_run.exitCode(), 128 + c.signal);
        const QString said = QString::fromUtf8(m_run.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromLatin1(c.name))) << said.toStdString();
        EXPECT_FALSE(said.contains("Ctrl-C")) << said.toStdString();
        EXPECT_TRUE(probeSees("^keyrelease Shift_L$"));
        EXPECT_TRUE(probeSees("^release 1 50 50 "));
    }
}

// A key that the layout lacks (F20 here) is typed on a spare keycode bound
// to it for the while; however the run ends, the keycode is empty again
// once tarnwick-run is gone.
TEST_F(TarnwickRunTest, BorrowedKeycodesAreGivenBackHoweverTheRunEnds)
{
    const struct {
        const char* what;
        const char* ending;
        int signal;
        int status;
    } cases[] = {
        {"the script's end with the key up", "keyUp(0x83)", 0, 0},
        {"the script's end with the key down", "", 0, 0},
        {"a script error", "error('broken on purpose')", 0, 1},
        {"os.exit", "os.exit(3)", 0, 3},
        {"Ctrl-C", "mSleep(600000)", SIGINT, 130},
        {"SIGTERM", "keyUp(0x83) mSleep(600000)", SIGTERM, 143},
    };
    const auto keymapHasF20 = [] {
        const testsupport::CommandResult keymap = testsupport::runCommand("xmodmap", {"-pke"});
        return keymap.finished && keymap.out.contains(QRegularExpression("= .*\\bF20\\b"));
    };
    ASSERT_FALSE(keymapHasF20());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start({script(QByteArray("keyDown(0x83) print('holding') io.stdout:flush() io.read() "
                                 "print('ending') io.stdout:flush() ")
                      + c.ending)});
        ASSERT_TRUE(scriptSays("holding"));
        ASSERT_TRUE(keymapHasF20()) << "no keycode was borrowed";
        m_run.write("\n");
        ASSERT_TRUE(scriptSays("ending"));
        if (c.signal != 0) {
            ASSERT_EQ(::kill(pid_t(m_run.processId()), c.signal), 0);
        }
        ASSERT_TRUE(finish()) << "still running";
        EXPECT_EQ(m_run.exitCode(), c.status) << m_run.readAllStandardError().toStdString();
        EXPECT_FALSE(keymapHasF20());
    }
}

// Whichever way the script ends the program, by exiting, by running to its
// end or by failing, what it holds comes up before the process is gone.
TEST_F(TarnwickRunTest, AScriptEndingTheProgramReleasesWhatItHoldsFirst)
{
    struct Case {
        const char* call;
        int status;
    };
    for (const Case& c : {Case{"os.exit(7)", 7}, Case{"os.exit(false)", 1}, Case{"os.exit()", 0}, Case{"", 0},
                          Case{"error('broken while holding')", 1}}) {
        SCOPED_TRACE(c.call);
        start({script(QByteArray("mouseMove(250, 200) mouseLeftPress(250, 200) keyDown(16) print('bye') ")
                      + c.call)});
        ASSERT_TRUE(finish());
        EXPECT_EQ(m_run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_run.exitCode(), c.status);
        EXPECT_EQ(m_run.readAllStandardOutput(), QByteArray("bye\n")) << "the output is flushed";
        EXPECT_TRUE(probeSees("^keypress Shift_L$"));
        EXPECT_TRUE(probeSees("^keyrelease Shift_L$"));
        EXPECT_TRUE(probeSees("^release 1 50 50 "));
    }
}

// The widget application is made only when a script first needs it; the box
// then appears and holds the script until the user answers.
TEST_F(TarnwickRunTest, AMessageBoxWaitsForTheUserThenTheScriptGoesOn)
{
    start({script("print('before') io.stdout:flush() showMsgBox('盒子里的话') print('after')")});
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_run.canReadLine(); }));
    EXPECT_EQ(m_run.readLine(), QByteArray("before\n"));
    const testsupport::CommandResult box = testsupport::runCommand(
        "xdotool", {"search", "--sync", "--onlyvisible", "--name", "^提醒$"});
    ASSERT_TRUE(box.finished) << "no message box appeared";
    EXPECT_EQ(m_run.state(), QProcess::Running) << "the script went on before the box was answered";
    const QString window = box.out.split('\n', Qt::SkipEmptyParts).value(0);
    ASSERT_TRUE(testsupport::runCommand("xdotool", {"windowfocus", "--sync", window}).finished);
    ASSERT_TRUE(testsupport::runCommand("xdotool", {"key", "Return"}).finished);
    // The run may have ended while xdotool ran: this thread kept handling
    // the process's events meanwhile.
    ASSERT_TRUE(m_run.state() == QProcess::NotRunning || finish());
    EXPECT_EQ(m_run.exitCode(), 0) << m_run.readAllStandardError().toStdString();
    EXPECT_EQ(m_run.readAllStandardOutput(), QByteArray("after\n"));
}

// The image codecs are loaded at the first search; the search finds what an
// independent client shows.
TEST_F(TarnwickRunTest, ImageSearchFindsWhatAnotherProgramShows)
{
    QImage picture(160, 90, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    }
    const QString ppm = m_dir.filePath("picture.ppm");
    ASSERT_TRUE(picture.save(ppm, "PPM"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("img"));
    ASSERT_TRUE(picture.copy(50, 20, 40, 30).save(m_dir.filePath("img/part.png")));
    testsupport::ProbeProcess shown(QStringLiteral(TARNWICK_XPICTURE),
                                    {"--geometry", "+900+500", "--title", "picture", "--class", "TarnwickPicture", ppm});
    ASSERT_TRUE(shown.waitForLine(QRegularExpression("^ready \\d+$")).hasMatch());

    start({script("local x, y, percent = imgMatch('part.png', 99, 5) print(x, y, percent >= 99)")});
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitCode(), 0) << m_run.readAllStandardError().toStdString();
    EXPECT_EQ(m_run.readAllStandardOutput(), QByteArray("970.0\t535.0\ttrue\n"));
}

TEST_F(TarnwickRunTest, HelpExplainsTheOptions)
{
    start({"--help"});
    ASSERT_TRUE(finish());
    EXPECT_EQ(m_run.exitCode(), 0);
    const QString help = QString::fromUtf8(m_run.readAllStandardOutput());
    for (const char* option : {"--times N", "--pause S", "--window CLASS TITLE", "--images DIR", "--allow-binary", "Ctrl-C"})
        EXPECT_TRUE(help.contains(option)) << option;
}

} // namespace
