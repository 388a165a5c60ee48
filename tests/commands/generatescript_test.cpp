#include "commandtestutil.h"
#include "testtree.h"

#include "commands/elseobj.h"
#include "commands/generatescript.h"
#include "commands/ifobj.h"
#include "commands/osexit.h"
#include "commands/pointertapobj.h"
#include "commands/textinputobj.h"
#include "commands/waitingobj.h"
#include "commands/whilebreakobj.h"
#include "commands/whileobj.h"

namespace {

using namespace commandtest;

WhileObj* loop(int times)
{
    auto* c = new WhileObj;
    c->setTimes(times);
    return c;
}

WaitingObj* wait(int msecs)
{
    auto* c = new WaitingObj;
    c->setWaitMSecs(msecs);
    return c;
}

IfObj* ifVar(const QString& var, int oper, const QString& value)
{
    auto* c = new IfObj;
    c->setConditions({{var, oper, 0, value}});
    c->setRelation(360);
    return c;
}

class GenerateScript : public CommandStateTest {
protected:
    QStandardItemModel m_tree;
};

TEST_F(GenerateScript, EmptyTreeGivesNoLines)
{
    EXPECT_TRUE(generateScript(m_tree).isEmpty());
}

TEST_F(GenerateScript, LoopWithClickAndWaitThenExit)
{
    QStandardItem* body = addCommand(m_tree, loop(3));
    auto* click = new PointerTapObj;
    click->setButton(1);
    click->setClickTimes(1);
    click->setClickType(370);
    click->setX(100);
    click->setY(200);
    addCommand(body, click);
    addCommand(body, wait(500));
    addCommand(m_tree, new OSExit);

    EXPECT_EQ(generateScript(m_tree),
              QStringList({"whileConditionCommand=0", "while(whileConditionCommand<3)", "do",
                           "mouseMove(100,200)", "mouseLeftClick(100,200)", "mSleep(500)",
                           "whileConditionCommand=whileConditionCommand+1;end", "do", "return",
                           "end"}));
}

// A nested loop keeps the outer loop's count aside; a loop at the top keeps
// the text it always had.
TEST_F(GenerateScript, NestedLoopsKeepTheOuterCountAside)
{
    QStandardItem* outer = addCommand(m_tree, loop(5));
    QStandardItem* inner = addCommand(outer, loop(2));
    addCommand(inner, wait(1));
    addCommand(outer, new WhileBreakObj);

    EXPECT_EQ(generateScript(m_tree),
              QStringList({"whileConditionCommand=0", "while(whileConditionCommand<5)", "do",
                           "whileConditionStack=whileConditionStack or "
                           "{};table.insert(whileConditionStack,whileConditionCommand)",
                           "whileConditionCommand=0", "while(whileConditionCommand<2)", "do",
                           "mSleep(1)", "whileConditionCommand=whileConditionCommand+1;end",
                           "whileConditionCommand=table.remove(whileConditionStack)",
                           "break", "whileConditionCommand=whileConditionCommand+1;end"}));
}

TEST_F(GenerateScript, ElseSplitsTheConditionsChildren)
{
    QStandardItem* cond = addCommand(m_tree, ifVar("r", 301, "80"));
    addCommand(cond, wait(1));
    addCommand(cond, new ElseObj);
    addCommand(cond, wait(2));
    QStandardItem* endless = addCommand(m_tree, loop(-1));
    QStandardItem* inner = addCommand(endless, ifVar("x", 304, "3"));
    addCommand(inner, new WhileBreakObj);

    EXPECT_EQ(generateScript(m_tree),
              QStringList({"if r>=80", "then", "mSleep(1)", "else", "mSleep(2)", "end",
                           "whileConditionCommand=-2", "while(whileConditionCommand<-1)", "do",
                           "if x==3", "then", "break", "end", "end"}));
}

TEST_F(GenerateScript, EmptyBlocksAndMarkersOnly)
{
    addCommand(m_tree, loop(0));
    addCommand(m_tree, ifVar("a", 300, "1"));
    ASSERT_EQ(m_tree.rowCount(), 4);
    EXPECT_EQ(generateScript(m_tree),
              QStringList({"whileConditionCommand=0", "while(whileConditionCommand<0)", "do",
                           "whileConditionCommand=whileConditionCommand+1;end", "if a>1", "then",
                           "end"}));
}

// A hand-edited tree file can put rows under a command that is no block:
// nothing of either is lost.
TEST_F(GenerateScript, ChildrenOfAnOrdinaryCommandFollowIt)
{
    auto* text = new TextInputObj;
    text->setInputText("t");
    QStandardItem* row = addCommand(m_tree, text);
    addCommand(row, wait(7));
    EXPECT_EQ(generateScript(m_tree), QStringList({"sayString(\"t\");", "mSleep(7)"}));
}

TEST_F(GenerateScript, RowsWithoutCommandAreSkipped)
{
    addCommand(m_tree, wait(1));
    auto* orphan = new QStandardItem("orphan");
    orphan->setData(QStringLiteral("{no-such-key}"), RowKeyRole);
    orphan->setData(1, RowActionRole);
    m_tree.appendRow(orphan);
    addCommand(m_tree, wait(2));
    EXPECT_EQ(generateScript(m_tree), QStringList({"mSleep(1)", "mSleep(2)"}));
}

// Where an else or a break cannot stand (a tree file edited by hand), it
// would keep the whole script from loading; it generates nothing there.
TEST_F(GenerateScript, MisplacedElseAndBreakGenerateNothing)
{
    const QString ifLine = QStringLiteral("if a==1");
    const QStringList counted = {"whileConditionCommand=0", "while(whileConditionCommand<2)", "do"};
    const QString countedEnd = QStringLiteral("whileConditionCommand=whileConditionCommand+1;end");
    const struct {
        const char* what;
        std::function<void(QStandardItemModel&)> build;
        QStringList lines;
    } cases[] = {
        {"else at the top", [](QStandardItemModel& t) { addCommand(t, new ElseObj); addCommand(t, wait(1)); },
         {"mSleep(1)"}},
        {"else in a loop",
         [](QStandardItemModel& t) {
             QStandardItem* body = addCommand(t, loop(2));
             addCommand(body, wait(1));
             addCommand(body, new ElseObj);
         },
         counted + QStringList{"mSleep(1)", countedEnd}},
        {"second else of a condition",
         [](QStandardItemModel& t) {
             QStandardItem* body = addCommand(t, ifVar("a", 304, "1"));
             addCommand(body, wait(1));
             addCommand(body, new ElseObj);
             addCommand(body, wait(2));
             addCommand(body, new ElseObj);
         },
         {ifLine, "then", "mSleep(1)", "else", "mSleep(2)", "end"}},
        {"else under a condition inside a loop is the condition's",
         [](QStandardItemModel& t) {
             QStandardItem* condition = addCommand(addCommand(t, loop(2)), ifVar("a", 304, "1"));
             addCommand(condition, new ElseObj);
         },
         counted + QStringList{ifLine, "then", "else", "end", countedEnd}},
        {"break at the top", [](QStandardItemModel& t) { addCommand(t, new WhileBreakObj); }, {}},
        {"break in a condition outside loops",
         [](QStandardItemModel& t) { addCommand(addCommand(t, ifVar("a", 304, "1")), new WhileBreakObj); },
         {ifLine, "then", "end"}},
        {"break in a condition inside a loop",
         [](QStandardItemModel& t) {
             addCommand(addCommand(addCommand(t, loop(2)), ifVar("a", 304, "1")), new WhileBreakObj);
         },
         counted + QStringList{ifLine, "then", "break", "end", countedEnd}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStandardItemModel tree;
        c.build(tree);
        EXPECT_EQ(generateScript(tree), c.lines);
        clearCommandState();
    }
}

} // namespace
