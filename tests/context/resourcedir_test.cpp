#include "context/resourcedir.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Each case lays out a prefix with the folders it names and asks where the
// executable in <prefix>/bin finds its resources.
TEST(ResourceDirTest, BesideTheExecutableFirstThenTheInstalledShare)
{
    struct Case {
        const char* what;
        QStringList folders;
        QString expected; // relative to the prefix
        bool installed;
    };
    const Case cases[] = {
        {"build tree", {"bin/res/script"}, "bin/res", false},
        {"installation", {"bin", "share/tarnwick/script"}, "share/tarnwick", true},
        {"both: the build tree's own files win", {"bin/res", "share/tarnwick"}, "bin/res", false},
        {"neither", {"bin"}, "bin/res", false},
        {"another program's share only", {"bin", "share/other"}, "bin/res", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        for (const QString& folder : c.folders)
            ASSERT_TRUE(QDir(prefix.path()).mkpath(folder));
        const QString bin = prefix.filePath("bin");
        EXPECT_EQ(resourceDirFor(bin), prefix.filePath(c.expected));
        EXPECT_EQ(runsInstalled(bin), c.installed);
    }
}

TEST(ResourceDirTest, AFileNamedLikeTheFolderDoesNotCount)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/tarnwick"));
    QFile res(prefix.filePath("bin/res"));
    ASSERT_TRUE(res.open(QIODevice::WriteOnly));
    res.close();
    EXPECT_EQ(resourceDirFor(prefix.filePath("bin")), prefix.filePath("share/tarnwick"));
}

} // namespace
