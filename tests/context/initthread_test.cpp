#include "context/initthread.h"
#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "context/unsavedscript.h"
#include "support/qtprinters.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <limits>

namespace {

bool writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Fills a folder with what package import leaves behind: files, hidden files,
// nested and hidden sub-folders, an empty sub-folder.
void fill(const QString& folder)
{
    for (const char* name : {"a.lua", ".hidden", "sub/inner/deep.png", ".cache/x", "sub/.h"})
        ASSERT_TRUE(writeFile(folder + "/" + name)) << name;
    ASSERT_TRUE(QDir(folder).mkpath("empty"));
}

TEST(InitThreadTest, EmptyFolderRemovesEverythingButTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString codec = dir.filePath("codec");
    fill(codec);
    ASSERT_EQ(entriesOf(codec).size(), 5);

    InitThread::emptyFolder(codec);
    EXPECT_TRUE(QFileInfo(codec).isDir());
    EXPECT_EQ(entriesOf(codec), QStringList());
}

TEST(InitThreadTest, EmptyFolderDoesNotReachThroughSymbolicLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString codec = dir.filePath("codec");
    const QString outside = dir.filePath("outside/keep.txt");
    ASSERT_TRUE(writeFile(outside));
    ASSERT_TRUE(writeFile(codec + "/a.lua"));
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), codec + "/linked"));

    InitThread::emptyFolder(codec);
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists(codec + "/a.lua"));
}

TEST(InitThreadTest, AMissingFolderIsHarmlessAndStaysMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("no/such/codec");
    InitThread::emptyFolder(missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
    InitThread::emptyFolder(dir.filePath("file"));
    ASSERT_TRUE(writeFile(dir.filePath("file")));
    InitThread::emptyFolder(dir.filePath("file"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("file"))) << "a file in the folder's place is left alone";
}

TEST(InitThreadTest, RunEmptiesTheCodecFolderUnderTheDataRoot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MyContext::initDataFolders(dir.filePath("user"), dir.filePath("exe"));
    const QString codec = MyContext::importScratchFolder();
    ASSERT_EQ(codec, dir.filePath("user/temp/codec"));
    fill(codec);

    InitThread thread;
    QSignalSpy finished(&thread, &QThread::finished);
    thread.start(QThread::InheritPriority);
    ASSERT_TRUE(finished.count() > 0 || finished.wait(testsupport::kWaitMs));
    EXPECT_TRUE(QFileInfo(codec).isDir());
    EXPECT_EQ(entriesOf(codec), QStringList());
    EXPECT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/res/codec"))
        << "nothing is made beside the executable";
}

TEST(InitThreadTest, AnEmptyPathLeavesTheWorkingFolderAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFile(dir.filePath("keep.txt")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    InitThread::emptyFolder(QString());
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("keep.txt")));
}

// New scripts whose editor went with its program are removed; the one this
// process edits, scripts that were saved and marks it cannot read stay or go
// as listed.
TEST(InitThreadTest, AbandonedNewScriptsAreRemovedAndOnlyThose)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    MyContext::initDataFolders(root.path(), root.path());
    QProcess ended;
    ended.start("true", QStringList());
    ASSERT_TRUE(ended.waitForFinished(testsupport::kWaitMs));
    const qint64 gone = ended.processId() ? ended.processId() : 0;
    const struct {
        const char* name;
        QByteArray mark; // empty: none
        bool stays;
    } cases[] = {
        {"saved", QByteArray(), true},
        {"beingEdited", QByteArray::number(QCoreApplication::applicationPid()), true},
        {"abandoned", QByteArray::number(gone > 0 ? gone : std::numeric_limits<int>::max()), false},
        {"garbled", "not a process", false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(macroDefaultFile(c.name)));
        if (!c.mark.isEmpty()) {
            QFile mark(macroScriptDir(c.name) + "/.unsaved");
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
            mark.write(c.mark);
        }
    }
    ASSERT_TRUE(markUnsavedScript("beingEdited"));
    InitThread thread;
    thread.start();
    ASSERT_TRUE(thread.wait(testsupport::kWaitMs));
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo(macroScriptDir(c.name)).isDir(), c.stays) << c.name;
    EXPECT_TRUE(isUnsavedScript(macroScriptDir("beingEdited")));
    clearUnsavedMark("beingEdited");
    EXPECT_FALSE(isUnsavedScript(macroScriptDir("beingEdited")));
}

} // namespace
