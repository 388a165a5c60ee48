#include "storagefixture.h"

#include "context/scriptpaths.h"
#include "storage/scriptsettings.h"

namespace {

using namespace storagetest;

class ScriptSettingsTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(macroScriptDir("s")));
        m_ini = macroSettingsFile("s");
    }
    QString m_ini;
};

TEST_F(ScriptSettingsTest, MissingFileGivesTheDefaults)
{
    const ScriptSettings s = readScriptSettings(m_ini);
    EXPECT_EQ(s.exeTimes, 1);
    EXPECT_EQ(s.exeSplitSec, 0);
    EXPECT_EQ(s.hotKey, -1);
    EXPECT_EQ(s.winMode, 380);
    EXPECT_TRUE(s.topWinClassName.isEmpty());
    EXPECT_TRUE(s.topWinTitleName.isEmpty());
    EXPECT_FALSE(QFile::exists(m_ini));
}

TEST_F(ScriptSettingsTest, StoredValuesAndUnreadableOnes)
{
    const struct {
        const char* name;
        QByteArray content;
        int exeTimes, exeSplitSec, hotKey, winMode;
        const char* className;
    } cases[] = {
        {"all keys at top level",
         "[General]\nexeTimes=5\nexeSplitSec=2\nhotKey=119\nwinMode=381\ntopWinClassName=XLogo\n",
         5, 2, 119, 381, "XLogo"},
        {"carriage returns", "[General]\r\nexeTimes=7\r\nwinMode=381\r\n", 7, 0, -1, 381, ""},
        {"not numbers fall back", "[General]\nexeTimes=many\nhotKey=\nwinMode=x\n", 1, 0, -1, 380, ""},
        {"keys of a group are not the script's", "[other]\nexeTimes=9\n", 1, 0, -1, 380, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(m_ini, c.content);
        const ScriptSettings s = readScriptSettings(m_ini);
        EXPECT_EQ(s.exeTimes, c.exeTimes);
        EXPECT_EQ(s.exeSplitSec, c.exeSplitSec);
        EXPECT_EQ(s.hotKey, c.hotKey);
        EXPECT_EQ(s.winMode, c.winMode);
        EXPECT_EQ(s.topWinClassName, QString::fromUtf8(c.className));
    }
}

TEST_F(ScriptSettingsTest, WritingKeepsOtherKeysAndRemovesNullOnes)
{
    ASSERT_TRUE(writeScriptSettings(m_ini, {{singkey::ExeTimes, 3}, {singkey::HotKey, 118}}));
    ASSERT_TRUE(writeScriptSettings(
        m_ini, {{singkey::WinMode, 381},
                {singkey::TopWinClassName, QStringLiteral("XLogo")},
                {singkey::TopWinTitleName, QStringLiteral("记事本 \"a\"=b;c")}}));
    ScriptSettings s = readScriptSettings(m_ini);
    EXPECT_EQ(s.exeTimes, 3);
    EXPECT_EQ(s.hotKey, 118);
    EXPECT_EQ(s.winMode, 381);
    EXPECT_EQ(s.topWinClassName, QStringLiteral("XLogo"));
    EXPECT_EQ(s.topWinTitleName, QStringLiteral("记事本 \"a\"=b;c"));

    ASSERT_TRUE(writeScriptSettings(m_ini, {{singkey::HotKey, QVariant()}}));
    s = readScriptSettings(m_ini);
    EXPECT_EQ(s.hotKey, -1);
    EXPECT_EQ(s.exeTimes, 3);
    EXPECT_FALSE(readAll(m_ini).contains("hotKey"));
}

TEST_F(ScriptSettingsTest, WriteFailureIsReported)
{
    ASSERT_TRUE(QDir().mkpath(m_ini));
    QString error;
    EXPECT_FALSE(writeScriptSettings(m_ini, {{singkey::ExeTimes, 2}}, &error));
    EXPECT_TRUE(error.contains(m_ini)) << error.toStdString();
}

} // namespace
