#include "installtree.h"
#include "platform/platform.h"
#include "scriptcentre/samplescript.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/waits.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::runCommand;
using testsupport::waitUntil;

namespace {

// The programs run from an installation made with "cmake --install" into a
// temporary DESTDIR, on the test's private X server, with a data folder of
// their own.
class InstallTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tree.installed()) << m_tree.log().toStdString();
        ASSERT_TRUE(m_home.isValid());
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("XDG_DATA_HOME", m_home.path());
        m_env.insert("TMPDIR", m_home.path());
        m_env.insert("XDG_RUNTIME_DIR", m_home.path());
        m_env.remove("TARNWICK_PLATFORM");
    }

    testsupport::InstallTree m_tree;
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
};

TEST_F(InstallTreeTest, LaysOutProgramsDesktopEntryIconsAndManualPages)
{
    QStringList expected = {"bin/tarnwick", "bin/tarnwick-run", "share/applications/tarnwick.desktop",
                            "share/icons/hicolor/scalable/apps/tarnwick.svg", "share/man/man1/tarnwick.1.gz",
                            "share/man/man1/tarnwick-run.1.gz", "share/doc/tarnwick/copyright"};
#ifdef TARNWICK_PKG_PROGRAM
    expected << "bin/tarnwick-pkg" << "share/man/man1/tarnwick-pkg.1.gz";
#endif
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/tarnwick.png").arg(size);
    for (const QString& file : expected)
        EXPECT_TRUE(QFileInfo(m_tree.path(file)).isFile()) << file.toStdString();
    for (const char* program : {"bin/tarnwick", "bin/tarnwick-run"})
        EXPECT_TRUE(QFileInfo(m_tree.path(program)).isExecutable()) << program;

    // Each PNG is drawn at the size its folder names.
    for (const int size : {16, 48, 256}) {
        const QString png = m_tree.path(QStringLiteral("share/icons/hicolor/%1x%1/apps/tarnwick.png").arg(size));
        const testsupport::CommandResult info = runCommand("file", {png});
        EXPECT_TRUE(info.out.contains(QStringLiteral("%1 x %1").arg(size))) << info.out.toStdString();
    }
    for (const QString& file : m_tree.files())
        EXPECT_TRUE(file.startsWith("usr")) << file.toStdString() << " lies outside the prefix";
}

// A program of the installation finds the sample packages that the script
// centre offers in share/tarnwick/script, through the same lookup.
TEST_F(InstallTreeTest, AnInstalledProgramFindsTheSamplesInShare)
{
    const QString probe = m_tree.path("bin/resource-probe");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARNWICK_RESOURCE_PROBE), probe));
    const testsupport::CommandResult found = runCommand(probe, {});
    ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
    QStringList lines = found.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst(), m_tree.path("share/tarnwick/script"));
    QStringList offered;
    for (const SampleScript& sample : sampleScripts())
        offered << sample.packageFile;
    offered.sort();
    EXPECT_EQ(lines, offered);
    EXPECT_FALSE(QFileInfo::exists(m_tree.path("bin/res"))) << "the installation keeps nothing beside the programs";
}

TEST_F(InstallTreeTest, TheInstalledRunnerRunsAScriptOnTheDesktop)
{
    const QString script = m_home.filePath("move.lua");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mouseMove(321, 123)\nprint('moved')\n");
    file.close();

    QProcess run;
    run.setProcessEnvironment(m_env);
    run.start(m_tree.path("bin/tarnwick-run"), {script});
    ASSERT_TRUE(run.waitForFinished(testsupport::kWaitMs));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_EQ(run.readAllStandardOutput(), QByteArray("moved\n"));
    // Seen by another X client, not by the runner's own account.
    const testsupport::CommandResult where = runCommand("xdotool", {"getmouselocation"});
    EXPECT_TRUE(where.out.startsWith("x:321 y:123")) << where.out.toStdString();

#ifdef TARNWICK_PKG_PROGRAM
    QProcess pkg;
    pkg.setProcessEnvironment(m_env);
    pkg.start(m_tree.path("bin/tarnwick-pkg"), {"--help"});
    ASSERT_TRUE(pkg.waitForFinished(testsupport::kWaitMs));
    EXPECT_EQ(pkg.exitCode(), 0);
    EXPECT_TRUE(pkg.readAllStandardOutput().contains("tarnwick-pkg export"));
#endif
}

// The installed program starts, its window carries the class the desktop
// entry promises (so the desktop ties the window to its menu entry), and it
// writes nothing into the installation: its codec folder is under the data
// root.
TEST_F(InstallTreeTest, TheInstalledProgramStartsAndWritesOnlyUnderTheDataRoot)
{
    const QStringList before = m_tree.files();
    QProcess program;
    program.setProcessEnvironment(m_env);
    program.start(m_tree.path("bin/tarnwick"), QStringList());
    ASSERT_TRUE(program.waitForStarted(testsupport::kWaitMs));

    platform::WindowHandle window = 0;
    EXPECT_TRUE(waitUntil([&] {
        window = platform::current().windows().findWindow("tarnwick", "Tarnwick");
        return window != 0;
    })) << program.readAllStandardError().toStdString();
    const QString codec = m_home.path() + "/tarnwick/temp/codec";
    EXPECT_TRUE(waitUntil([&] { return QFileInfo(codec).isDir(); }));

    if (window != 0) {
        const testsupport::CommandResult wmClass = runCommand("xprop", {"-id", QString::number(window), "WM_CLASS"});
        const QRegularExpressionMatch classes =
            QRegularExpression("WM_CLASS\\(STRING\\) = \"([^\"]*)\", \"([^\"]*)\"").match(wmClass.out);
        ASSERT_TRUE(classes.hasMatch()) << wmClass.out.toStdString();
        QFile entry(m_tree.path("share/applications/tarnwick.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(entry.readAll()).contains("\nStartupWMClass=" + classes.captured(2) + "\n"))
            << "the window's class is " << classes.captured(2).toStdString();
    }

    program.kill();
    program.waitForFinished(testsupport::kWaitMs);
    EXPECT_EQ(m_tree.files(), before) << "the program wrote into its installation";
}

} // namespace
