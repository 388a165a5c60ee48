#include "context/mycontext.h"
#include "support/qtprinters.h"
#include "support/screenguard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(MyContextTest, FontsAreSizedByScreenClassAndDpi)
{
    struct Case {
        int width, height;
        qreal dpi;
        bool small;
        int normal, large, smallFont, title;
    };
    const Case cases[] = {
        {1920, 1080, 96.0, false, 15, 18, 14, 24},
        {1920, 1080, 144.0, false, 18, 20, 16, 30},
        {1920, 1080, 143.9, false, 15, 18, 14, 24},
        {2560, 1440, 192.0, false, 18, 20, 16, 30},
        {1601, 890, 96.0, false, 15, 18, 14, 24},
        {1600, 900, 96.0, true, 15, 16, 12, 20},
        {1600, 900, 144.0, true, 15, 16, 12, 20},
        {1680, 889, 96.0, true, 15, 16, 12, 20},
        {1366, 768, 120.0, true, 15, 16, 12, 20},
    };
    testsupport::ScreenGuard guard;
    for (const Case& c : cases) {
        MyContext::setScreenClass(c.width, c.height, c.dpi);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.dpi));
        EXPECT_EQ(MyContext::isSmallScreen(), c.small);
        EXPECT_EQ(MyContext::normalFont().pixelSize(), c.normal);
        EXPECT_EQ(MyContext::largeFont().pixelSize(), c.large);
        EXPECT_EQ(MyContext::smallFont().pixelSize(), c.smallFont);
        EXPECT_EQ(MyContext::titleFont().pixelSize(), c.title);
        EXPECT_EQ(MyContext::titleFont().weight(), 75);
    }
}

TEST(MyContextTest, ScreenGuardRestoresTheScreenClass)
{
    MyContext::setScreenClass(1920, 1080, 144.0);
    {
        testsupport::ScreenGuard guard;
        MyContext::setScreenClass(1600, 900, 96.0);
    }
    EXPECT_FALSE(MyContext::isSmallScreen());
    EXPECT_EQ(MyContext::normalFont().pixelSize(), 18);
    EXPECT_EQ(MyContext::titleFont().pixelSize(), 30);
}

// These tests point the data folders at temporary folders; nothing else in
// this program reads them.
class DataFoldersTest : public ::testing::Test {
protected:
    DataFoldersTest()
        : m_user(m_dir.filePath("user"))
        , m_fallback(m_dir.filePath("exe"))
    {
    }

    static bool isDir(const QString& path) { return QFileInfo(path).isDir(); }
    static bool putFile(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("not a folder") > 0;
    }

    void expectFoldersUnder(const QString& root)
    {
        EXPECT_EQ(MyContext::dataRoot(), root);
        EXPECT_EQ(MyContext::macroFolder(), root + "/script/hong");
        EXPECT_EQ(MyContext::recorderFolder(), root + "/script/recorder");
        EXPECT_EQ(MyContext::screenshotFolder(), root + "/temp/screenshot");
        EXPECT_EQ(MyContext::importScratchFolder(), root + "/temp/codec");
        EXPECT_TRUE(isDir(root + "/temp/codec"));
        EXPECT_TRUE(isDir(root + "/script/hong"));
        EXPECT_TRUE(isDir(root + "/script/recorder"));
        EXPECT_TRUE(isDir(root + "/temp/screenshot"));
    }

    QTemporaryDir m_dir;
    QString m_user;
    QString m_fallback;
};

TEST_F(DataFoldersTest, AWritableUserRootHoldsTheFolders)
{
    ASSERT_TRUE(m_dir.isValid());
    MyContext::initDataFolders(m_user, m_fallback);
    expectFoldersUnder(m_user);
    EXPECT_FALSE(QFileInfo::exists(m_fallback));
}

TEST_F(DataFoldersTest, AnUnusableUserRootFallsBackBesideTheExecutable)
{
    ASSERT_TRUE(m_dir.isValid());
    // Tests run as root, for whom permissions do not stop mkpath; a plain file
    // where a folder must go does.
    struct Case {
        const char* what;
        QString blocker;
    };
    const Case cases[] = {
        {"a file where script/ should be", m_user + "/script"},
        {"a file where script/recorder should be", m_user + "/script/recorder"},
        {"the user root is a file", m_user},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_user).removeRecursively();
        QFile::remove(m_user);
        QDir(m_fallback).removeRecursively();
        ASSERT_TRUE(putFile(c.blocker));

        MyContext::initDataFolders(m_user, m_fallback);
        expectFoldersUnder(m_fallback);
        EXPECT_FALSE(isDir(m_user + "/temp/screenshot"));
    }
}

TEST_F(DataFoldersTest, WithoutAFallbackTheUserRootStays)
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(putFile(m_user));
    MyContext::initDataFolders(m_user, QString());
    EXPECT_EQ(MyContext::dataRoot(), m_user);
    EXPECT_EQ(MyContext::macroFolder(), m_user + "/script/hong") << "an empty root would mean \"/script/hong\"";
}

// An installed program falls back to the user's runtime folder, a build
// tree to the executable's folder.
TEST_F(DataFoldersTest, TheFallbackRootIsNeverInsideAnInstallation)
{
    ASSERT_TRUE(m_dir.isValid());
    const QString build = m_dir.filePath("build/bin");
    const QString installed = m_dir.filePath("usr/bin");
    ASSERT_TRUE(QDir().mkpath(build + "/res"));
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("usr/share/tarnwick")));

    EXPECT_EQ(MyContext::fallbackDataRoot(build), build);
    const QString fallback = MyContext::fallbackDataRoot(installed);
    EXPECT_FALSE(fallback.isEmpty());
    EXPECT_FALSE(fallback.startsWith(m_dir.path())) << fallback.toStdString();
}

} // namespace
