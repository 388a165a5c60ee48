#include "storagefixture.h"

#include "../commands/testtree.h"
#include "commands/commandjson.h"
#include "context/resourcedir.h"
#include "commands/elseobj.h"
#include "commands/getmouseposobj.h"
#include "commands/hongcodes.h"
#include "commands/ifobj.h"
#include "commands/textinputobj.h"
#include "commands/waitingobj.h"
#include "commands/whileobj.h"
#include "context/scriptpaths.h"
#include "storage/scriptstorage.h"

#include <QStandardItemModel>

#include <unistd.h>

namespace {

using namespace storagetest;
using commandtest::addCommand;

WaitingObj* wait(int msecs)
{
    auto* c = new WaitingObj;
    c->setWaitMSecs(msecs);
    return c;
}

WhileObj* loop(int times)
{
    auto* c = new WhileObj;
    c->setTimes(times);
    return c;
}

IfObj* condition()
{
    auto* c = new IfObj;
    c->setConditions({{"r", 301, 0, "80"}});
    c->setRelation(360);
    return c;
}

// Texts and action codes of the rows, depth shown by indentation, so that a
// whole tree compares in one assertion.
QStringList outline(const QStandardItem* parent, int depth = 0)
{
    QStringList lines;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem* item = parent->child(row, 0);
        lines.append(QString(depth * 2, ' ') + item->text() + ' '
                     + QString::number(item->data(RowActionRole).toInt()));
        lines += outline(item, depth + 1);
    }
    return lines;
}

class ScriptStorage : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(macroScriptDir(kName)));
    }

    // A condition holding a wait and an else, a loop holding a loop, a
    // variable command at the top.
    void buildSample()
    {
        QStandardItem* cond = addCommand(m_tree, condition());
        addCommand(cond, wait(100));
        addCommand(cond, new ElseObj);
        QStandardItem* outer = addCommand(m_tree, loop(2));
        addCommand(addCommand(outer, loop(-1)), wait(5));
        auto* pos = new GetMousePosObj;
        pos->setVarX("mx");
        pos->setVarY("my");
        addCommand(m_tree, pos);
    }

    const QString kName = QStringLiteral("脚本-01020304");
    QStandardItemModel m_tree;
};

TEST_F(ScriptStorage, PathFunctions)
{
    const QString macro = m_root.path() + "/script/hong/n";
    const QString recorded = m_root.path() + "/script/recorder/n";
    const struct {
        QString actual;
        QString expected;
    } cases[] = {
        {macroScriptDir("n"), macro},
        {macroDefaultFile("n"), macro + "/default"},
        {macroTreeFile("n"), macro + "/jdefault"},
        {macroSettingsFile("n"), macro + "/sing.ini"},
        {macroImageDir("n"), macro + "/img"},
        {macroImageFile("n", "a.png"), macro + "/img/a.png"},
        {recordedScriptDir("n"), recorded},
        {recordedDefaultFile("n"), recorded + "/default"},
        {recordedSettingsFile("n"), recorded + "/sing.ini"},
        {samplePackageDir(), resourceDir() + "/script"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST_F(ScriptStorage, EmptyTree)
{
    ASSERT_TRUE(saveTreeFile(kName, m_tree));
    ASSERT_TRUE(saveScriptFile(kName, {}));
    EXPECT_EQ(readAll(macroTreeFile(kName)), QByteArray("{\"action\":\"root\",\"children\":[]}\n"));
    EXPECT_EQ(readAll(macroDefaultFile(kName)), QByteArray("\n"));

    QStandardItemModel loaded;
    EXPECT_TRUE(loadTree(kName, loaded));
    EXPECT_EQ(loaded.rowCount(), 0);
}

TEST_F(ScriptStorage, TreeEnvelopeNestsChildrenAndLeavesOutMarkers)
{
    buildSample();
    ASSERT_EQ(m_tree.rowCount(), 5); // three commands, two markers
    ASSERT_TRUE(saveTreeFile(kName, m_tree));
    EXPECT_EQ(readAll(macroTreeFile(kName)),
              QByteArray(
                  R"({"action":"root","children":[)"
                  R"({"action":"12","children":[{"action":"1","waitMSecs":"100"},{"action":"13"}],)"
                  R"("conditions":[{"oper":"301","resultType":"0","value":"80","var":"r"}],"relation":"360"},)"
                  R"({"action":"11","children":[{"action":"11","children":[{"action":"1","waitMSecs":"5"}],"times":"-1"}],"times":"2"},)"
                  R"({"action":"15","varX":"mx","varY":"my"}]})"
                  "\n"));
}

TEST_F(ScriptStorage, LoadingRestoresRowsMarkersAndColours)
{
    buildSample();
    ASSERT_TRUE(saveTreeFile(kName, m_tree));
    const QStringList saved = outline(m_tree.invisibleRootItem());
    clearCommandState();

    QStandardItemModel loaded;
    QString error;
    ASSERT_TRUE(loadTree(kName, loaded, nullptr, &error)) << error.toStdString();
    EXPECT_EQ(outline(loaded.invisibleRootItem()),
              QStringList({"条件-如果 12", "  等待 1", "  否则 13", "结束条件 17", "循环 11",
                           "  循环 11", "    等待 1", "  结束循环 16", "结束循环 16",
                           "获取鼠标当前位置 15"}));
    EXPECT_EQ(outline(loaded.invisibleRootItem()), saved);
    EXPECT_EQ(loaded.columnCount(), 2);
    EXPECT_EQ(loaded.item(0, 1)->text(), QStringLiteral("变量r >= 80"));
    EXPECT_EQ(loaded.item(0)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(loaded.item(1)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(loaded.item(0)->child(1)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(variableNames(), QStringList({"mx", "my"}));
    EXPECT_EQ(commandKeys().size(), 7);
}

TEST_F(ScriptStorage, SecondSaveIsByteIdentical)
{
    buildSample();
    ASSERT_TRUE(saveTreeFile(kName, m_tree));
    ASSERT_TRUE(saveScriptFile(kName, {"mSleep(1)", "", "do"}));
    const QByteArray tree = readAll(macroTreeFile(kName));
    const QByteArray script = readAll(macroDefaultFile(kName));
    EXPECT_EQ(script, QByteArray("mSleep(1)\n\ndo\n\n"));

    ASSERT_TRUE(saveTreeFile(kName, m_tree));
    ASSERT_TRUE(saveScriptFile(kName, {"mSleep(1)", "", "do"}));
    EXPECT_EQ(readAll(macroTreeFile(kName)), tree);
    EXPECT_EQ(readAll(macroDefaultFile(kName)), script);

    // Loaded and saved again, the tree file keeps every byte.
    clearCommandState();
    QStandardItemModel loaded;
    ASSERT_TRUE(loadTree(kName, loaded));
    ASSERT_TRUE(saveTreeFile(kName, loaded));
    EXPECT_EQ(readAll(macroTreeFile(kName)), tree);
}

TEST_F(ScriptStorage, ScriptTextIsUtf8WithLineFeeds)
{
    auto* text = new TextInputObj;
    text->setInputText("你好\r\n");
    addCommand(m_tree, text);
    ASSERT_TRUE(saveScriptFile(kName, text->luaLines()));
    EXPECT_EQ(readAll(macroDefaultFile(kName)),
              QByteArray("sayString(\"\xE4\xBD\xA0\xE5\xA5\xBD\\r\\n\");\n\n"));

    const QString recorded = recordedDefaultFile("rec");
    ASSERT_TRUE(QDir().mkpath(recordedScriptDir("rec")));
    ASSERT_TRUE(writeScriptText(recorded, {"a", "b"}));
    EXPECT_EQ(readAll(recorded), QByteArray("a\nb\n\n"));
}

// The save replaces the file by a new one instead of rewriting it in place:
// whoever still holds the previous file sees it whole, and no temporary
// file is left behind.
TEST_F(ScriptStorage, FilesAreReplacedAtomically)
{
    const QString treeFile = macroTreeFile(kName);
    const QString scriptFile = macroDefaultFile(kName);
    writeAll(treeFile, "previous tree");
    writeAll(scriptFile, "previous script");
    ASSERT_EQ(::link(QFile::encodeName(treeFile).constData(),
                     QFile::encodeName(treeFile + ".old").constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(scriptFile).constData(),
                     QFile::encodeName(scriptFile + ".old").constData()), 0);

    addCommand(m_tree, wait(3));
    ASSERT_TRUE(saveTreeFile(kName, m_tree));
    ASSERT_TRUE(saveScriptFile(kName, {"mSleep(3)"}));

    EXPECT_EQ(readAll(treeFile + ".old"), QByteArray("previous tree"));
    EXPECT_EQ(readAll(scriptFile + ".old"), QByteArray("previous script"));
    EXPECT_EQ(readAll(scriptFile), QByteArray("mSleep(3)\n\n"));
    EXPECT_EQ(QDir(macroScriptDir(kName)).entryList(QDir::Files | QDir::Hidden),
              QStringList({"default", "default.old", "jdefault", "jdefault.old"}));
}

TEST_F(ScriptStorage, WriteFailuresAreReported)
{
    addCommand(m_tree, wait(3));
    // A folder where the file should be.
    ASSERT_TRUE(QDir().mkpath(macroTreeFile(kName)));
    ASSERT_TRUE(QDir().mkpath(macroDefaultFile(kName)));
    QString error;
    EXPECT_FALSE(saveTreeFile(kName, m_tree, &error));
    EXPECT_TRUE(error.contains(macroTreeFile(kName))) << error.toStdString();
    error.clear();
    EXPECT_FALSE(saveScriptFile(kName, {"mSleep(3)"}, &error));
    EXPECT_TRUE(error.contains(macroDefaultFile(kName))) << error.toStdString();

    // A script folder that does not exist.
    error.clear();
    EXPECT_FALSE(saveTreeFile("absent", m_tree, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QDir(macroScriptDir("absent")).exists());
}

TEST_F(ScriptStorage, UnreadableTreeFilesGiveAnEmptyTree)
{
    const struct {
        const char* name;
        const char* content; // nullptr: no file
    } cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"blank", " \r\n\t"},
        {"not json", "{\"action\":\"root\",\"children\":["},
        {"array", "[1,2]"},
        {"garbage", "\x01\x02\x03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(macroTreeFile(kName));
        if (c.content)
            writeAll(macroTreeFile(kName), c.content);
        QStandardItemModel tree;
        tree.appendRow(new QStandardItem("stale"));
        QString error;
        EXPECT_FALSE(loadTree(kName, tree, nullptr, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(tree.rowCount(), 0);
    }
    EXPECT_TRUE(commandKeys().isEmpty());
}

TEST_F(ScriptStorage, TreeFilesMadeElsewhereAreRead)
{
    const struct {
        const char* name;
        QByteArray content;
        QStringList outline;
    } cases[] = {
        {"carriage returns and a byte-order mark",
         "\xEF\xBB\xBF{\"action\":\"root\",\r\n\"children\":[{\"action\":\"1\",\"waitMSecs\":\"9\"}]}\r\n",
         {"等待 1"}},
        {"indented",
         "{\n  \"action\": \"root\",\n  \"children\": [\n    {\"action\": \"11\", \"times\": \"1\"}\n  ]\n}\n",
         {"循环 11", "结束循环 16"}},
        {"unknown kinds skipped with their children",
         R"({"action":"root","children":[{"action":"10","children":[{"action":"13"}]},7,{"action":"20"}]})",
         {"退出循环 20"}},
        {"children of an ordinary command kept",
         R"({"action":"root","children":[{"action":"1","waitMSecs":"1","children":[{"action":"20"}]}]})",
         {"等待 1", "  退出循环 20"}},
        {"no children array", R"({"action":"root"})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(macroTreeFile(kName), c.content);
        QStandardItemModel tree;
        ASSERT_TRUE(loadTree(kName, tree));
        EXPECT_EQ(outline(tree.invisibleRootItem()), c.outline);
    }
}

// Loops and conditions nested depth levels deep, alternating, around a wait.
QByteArray nestedTree(int depth)
{
    QByteArray tree = R"({"action":"root","children":[)";
    for (int i = 0; i < depth; ++i)
        tree += i % 2 ? R"({"action":"11","times":"1","children":[)"
                      : R"({"action":"12","relation":"360","conditions":[{"oper":"304","var":"a","value":"nil"}],"children":[)";
    tree += R"({"action":"1","waitMSecs":"1"})";
    for (int i = 0; i < depth; ++i)
        tree += "]}";
    return tree + "]}";
}

TEST_F(ScriptStorage, LoopsAndConditionsNestAHundredLevelsAtMost)
{
    QStandardItemModel tree;
    QString error;
    writeAll(macroTreeFile(kName), nestedTree(100));
    ASSERT_TRUE(loadTree(kName, tree, nullptr, &error)) << error.toStdString();
    const QStandardItem* item = tree.item(0);
    int depth = 0;
    for (; item && item->hasChildren(); item = item->child(0))
        ++depth;
    EXPECT_EQ(depth, 100);
    clearCommandState();

    writeAll(macroTreeFile(kName), nestedTree(101));
    EXPECT_FALSE(loadTree(kName, tree, nullptr, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("嵌套超过 100 层"))) << error.toStdString();
    EXPECT_EQ(tree.rowCount(), 0);
    EXPECT_TRUE(commandKeys().isEmpty()) << "nothing was built of the refused tree";
}

TEST_F(ScriptStorage, LoadedCommandsTakeTheGivenParent)
{
    writeAll(macroTreeFile(kName), R"({"action":"root","children":[{"action":"22"}]})");
    QObject parent;
    QStandardItemModel tree;
    ASSERT_TRUE(loadTree(kName, tree, &parent));
    HongObj* command = commandForKey(rowKey(tree.item(0)));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->parent(), &parent);
    EXPECT_EQ(command->action(), hong::OSExit);
}

} // namespace
