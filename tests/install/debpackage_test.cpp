#include "support/qtprinters.h"
#include "support/runcommand.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::runCommand;

namespace {

// The Debian package built from this build tree with cpack, as
// scripts/package.sh builds it.
class DebPackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const testsupport::CommandResult built = runCommand(
            "cpack", {"-G", "DEB", "--config", QStringLiteral(TARNWICK_BUILD_DIR) + "/CPackConfig.cmake", "-B", s_dir->path()},
            600000);
        s_log = built.out + built.err;
        const QStringList debs = QDir(s_dir->path()).entryList({"tarnwick_*.deb"}, QDir::Files);
        if (built.finished && built.exitCode == 0 && debs.size() == 1)
            s_deb = s_dir->filePath(debs.first());
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(s_deb.isEmpty()) << "cpack made no package:\n" << s_log.toStdString(); }

    static QString field(const QString& name)
    {
        return runCommand("dpkg-deb", {"--field", s_deb, name}).out.trimmed();
    }

    static QTemporaryDir* s_dir;
    static QString s_deb;
    static QString s_log;
};

QTemporaryDir* DebPackageTest::s_dir = nullptr;
QString DebPackageTest::s_deb;
QString DebPackageTest::s_log;

// Library dependencies are found by dpkg-shlibdeps, so they name the
// libraries the programs really link; the font is added by name.
TEST_F(DebPackageTest, DependsOnTheLinkedLibrariesAndTheFont)
{
    const QStringList depends = field("Depends").split(QRegularExpression(",\\s*"));
    const auto names = [&](const QString& package) {
        return std::any_of(depends.begin(), depends.end(), [&](const QString& d) { return d.startsWith(package); });
    };
    // Lua is linked statically, so it is not among them.
    for (const char* package : {"fonts-wqy-microhei", "libqt5widgets5", "libqt5gui5", "libopencv-imgproc", "libxtst6",
                                "libc6"})
        EXPECT_TRUE(names(package)) << package << " missing from: " << depends.join(", ").toStdString();
    EXPECT_FALSE(names("libgtest")) << "test libraries are not the program's";
    EXPECT_EQ(field("Package"), "tarnwick");
    EXPECT_EQ(field("Section"), "utils");
    EXPECT_EQ(field("Version"), QStringLiteral(TARNWICK_VERSION "-1"));
}

TEST_F(DebPackageTest, HoldsTheInstallationUnderUsrOnly)
{
    const testsupport::CommandResult listing = runCommand("dpkg-deb", {"--contents", s_deb});
    ASSERT_EQ(listing.exitCode, 0);
    QStringList paths;
    for (const QString& line : listing.out.split('\n', Qt::SkipEmptyParts))
        paths << line.section(' ', -1).remove(QRegularExpression("^\\.")).section(" -> ", 0, 0);
    for (const QString& path : paths)
        EXPECT_TRUE(path == "/" || path.startsWith("/usr/")) << path.toStdString();
    for (const char* expected : {"/usr/bin/tarnwick", "/usr/bin/tarnwick-run", "/usr/share/applications/tarnwick.desktop",
                                 "/usr/share/icons/hicolor/scalable/apps/tarnwick.svg",
                                 "/usr/share/icons/hicolor/48x48/apps/tarnwick.png", "/usr/share/man/man1/tarnwick.1.gz",
                                 "/usr/share/man/man1/tarnwick-run.1.gz", "/usr/share/doc/tarnwick/copyright",
                                 "/usr/share/doc/tarnwick/changelog.Debian.gz"})
        EXPECT_TRUE(paths.contains(expected)) << expected;
#ifdef TARNWICK_PKG_PROGRAM
    EXPECT_TRUE(paths.contains("/usr/bin/tarnwick-pkg"));
    EXPECT_TRUE(paths.contains("/usr/share/man/man1/tarnwick-pkg.1.gz"));
#endif
}

TEST_F(DebPackageTest, LintianFindsNoErrors)
{
    const testsupport::CommandResult lint = runCommand("lintian", {"--tag-display-limit", "0", s_deb}, 600000);
    ASSERT_TRUE(lint.finished) << lint.err.toStdString();
    const QString report = lint.out + lint.err;
    EXPECT_FALSE(report.contains(QRegularExpression("^E: ", QRegularExpression::MultilineOption))) << report.toStdString();
}

} // namespace
