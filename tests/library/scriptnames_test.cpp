#include "storagefixture.h"

#include "context/scriptpaths.h"
#include "storage/scriptnames.h"

namespace {

using namespace storagetest;

class ScriptNames : public StorageTest {};

TEST_F(ScriptNames, NewScriptNameIsDayHourMinuteSecond)
{
    const struct {
        QDateTime when;
        const char* name;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(14, 23, 7)), "脚本-05142307"},
        {QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)), "脚本-31235959"},
        {QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0)), "脚本-01000000"},
        {QDateTime(QDate(2025, 1, 9), QTime(9, 5, 3)), "脚本-09090503"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newMacroScriptName(c.when), QString::fromUtf8(c.name));
}

// Two new scripts in one second must not share a folder: leaving the
// second editor without saving removes its folder.
TEST_F(ScriptNames, NewScriptNameAvoidsExistingFolders)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 23, 7));
    ASSERT_TRUE(QDir().mkpath(macroScriptDir(newMacroScriptName(when))));
    EXPECT_EQ(newMacroScriptName(when), QStringLiteral("脚本-05142307-2"));
    ASSERT_TRUE(QDir().mkpath(macroScriptDir(QStringLiteral("脚本-05142307-2"))));
    EXPECT_EQ(newMacroScriptName(when), QStringLiteral("脚本-05142307-3"));
}

TEST_F(ScriptNames, ValidNames)
{
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {"脚本-01020304", true}, {"a b", true},     {"..a", true},   {"a\\b", true},
        {"", false},             {".", false},      {"..", false},   {"a/b", false},
        {"../x", false},         {"/abs", false},   {QString("a") + QChar(0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidScriptName(c.name), c.valid) << c.name.toStdString();
}

class ScriptRenameTest : public StorageTest {
protected:
    void makeScript(const QString& name, const QByteArray& content)
    {
        ASSERT_TRUE(QDir().mkpath(macroImageDir(name)));
        writeAll(macroDefaultFile(name), content);
    }
};

TEST_F(ScriptRenameTest, RenameMovesTheFolder)
{
    makeScript("old", "old script");
    EXPECT_EQ(renameMacroScript("old", "new"), ScriptRename::Renamed);
    EXPECT_FALSE(QDir(macroScriptDir("old")).exists());
    EXPECT_TRUE(QDir(macroImageDir("new")).exists());
    EXPECT_EQ(readAll(macroDefaultFile("new")), QByteArray("old script"));
}

TEST_F(ScriptRenameTest, SameNameIsNoRenameButCaseCounts)
{
    makeScript("Name", "x");
    EXPECT_EQ(renameMacroScript("Name", "Name"), ScriptRename::Unchanged);
    EXPECT_EQ(renameMacroScript("Name", "name"), ScriptRename::Renamed);
    EXPECT_TRUE(QDir(macroScriptDir("name")).exists());
}

TEST_F(ScriptRenameTest, RefusedRenamesTouchNothing)
{
    makeScript("a", "script a");
    makeScript("b", "script b");
    const struct {
        QString target;
        ScriptRename outcome;
    } cases[] = {
        {"b", ScriptRename::NameTaken},
        {"", ScriptRename::InvalidName},
        {"..", ScriptRename::InvalidName},
        {"../escape", ScriptRename::InvalidName},
        {"sub/dir", ScriptRename::InvalidName},
        {QString(84, QChar(0x811A)), ScriptRename::NameTooLong}, // 252 bytes
        {QString(252, 'x'), ScriptRename::NameTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        EXPECT_EQ(renameMacroScript("a", c.target), c.outcome);
        EXPECT_EQ(readAll(macroDefaultFile("a")), QByteArray("script a"));
        EXPECT_EQ(readAll(macroDefaultFile("b")), QByteArray("script b"));
    }
    EXPECT_EQ(QDir(MyContext::macroFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"a", "b"}));
    EXPECT_EQ(QDir(m_root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"script", "temp"}));
    EXPECT_EQ(ScriptNameTakenText, QStringLiteral("当前脚本名称已经存在！"));
}

// The longest name the field lets through is one the file system takes, with
// room for the package's ".wvh" too.
TEST_F(ScriptRenameTest, TheLongestNameIsAFolderAndAPackageName)
{
    makeScript("a", "script a");
    const QString longest(kScriptNameMaxBytes / 3, QChar(0x811A));
    ASSERT_EQ(renameMacroScript("a", longest), ScriptRename::Renamed);
    EXPECT_EQ(readAll(macroDefaultFile(longest)), QByteArray("script a"));
    QFile package(m_root.filePath(longest + ".wvh"));
    EXPECT_TRUE(package.open(QIODevice::WriteOnly)) << package.errorString().toStdString();
    EXPECT_EQ(scriptNameTooLongText(), "脚本名称太长，请改短一些（最多83个汉字或251个字母、数字）！");
}

TEST_F(ScriptRenameTest, MissingFolderIsAFailedMove)
{
    EXPECT_EQ(renameMacroScript("absent", "other"), ScriptRename::MoveFailed);
    EXPECT_FALSE(QDir(macroScriptDir("other")).exists());
}

} // namespace
