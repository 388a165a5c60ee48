#include "commandtestutil.h"

#include "commands/clickimgobj.h"
#include "commands/commandjson.h"
#include "commands/commandrow.h"
#include "commands/elseobj.h"
#include "commands/getmouseposobj.h"
#include "commands/hoverimgobj.h"
#include "commands/ifobj.h"
#include "commands/keyclickobj.h"
#include "commands/keypressobj.h"
#include "commands/keyupobj.h"
#include "commands/mousepressobj.h"
#include "commands/mouseupobj.h"
#include "commands/mousewheelscrollobj.h"
#include "commands/movetoobj.h"
#include "commands/msgboxobj.h"
#include "commands/osexit.h"
#include "commands/pointertapobj.h"
#include "commands/searchimgobj.h"
#include "commands/textinputobj.h"
#include "commands/waitingimgobj.h"
#include "commands/waitingobj.h"
#include "commands/whilebreakobj.h"
#include "commands/whileobj.h"

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QStandardItem>
#include <QUuid>

#include <functional>
#include <memory>

namespace {

using namespace commandtest;

struct KindCase {
    const char* name;
    std::function<HongObj*()> make;
    const char* json;
    const char* title;
    const char* detail;
};

// One command of every kind, built through its setters as a form would.
const std::vector<KindCase>& kindCases()
{
    static const std::vector<KindCase> cases {
        {"MoveTo fixed",
         [] {
             auto* c = new MoveToObj;
             c->setMoveToType(370);
             c->setX(10);
             c->setY(-20);
             c->setOffsetX(3);
             c->setOffsetY(4);
             return c;
         },
         R"({"action":"0","moveToType":"370","offsetX":"3","offsetY":"4","x":"10","y":"-20"})",
         "鼠标移动到", "( 10 , -20 )"},
        {"MoveTo variables",
         [] {
             auto* c = new MoveToObj;
             c->setMoveToType(371);
             c->setVarX("px");
             c->setVarY("py");
             return c;
         },
         R"({"action":"0","moveToType":"371","varX":"px","varY":"py"})", "鼠标移动到",
         "( x变量：px , y变量：py )"},
        {"Waiting",
         [] {
             auto* c = new WaitingObj;
             c->setWaitMSecs(1500);
             return c;
         },
         R"({"action":"1","waitMSecs":"1500"})", "等待", "1.5秒"},
        {"PointerTap fixed",
         [] {
             auto* c = new PointerTapObj;
             c->setButton(1);
             c->setClickTimes(1);
             c->setClickType(370);
             c->setX(100);
             c->setY(200);
             return c;
         },
         R"({"action":"2","button":"1","clickTimes":"1","clickType":"370","x":"100","y":"200"})",
         "鼠标点击", "左键单击，点击坐标 (100,200)"},
        {"PointerTap variables",
         [] {
             auto* c = new PointerTapObj;
             c->setButton(2);
             c->setClickTimes(2);
             c->setClickType(371);
             c->setVarX("a");
             c->setVarY("b");
             return c;
         },
         R"({"action":"2","button":"2","clickTimes":"2","clickType":"371","varX":"a","varY":"b"})",
         "鼠标点击", "右键双击，点击变量 (a,b)"},
        {"PointerTap cursor",
         [] {
             auto* c = new PointerTapObj;
             c->setButton(4);
             c->setClickTimes(1);
             c->setClickType(372);
             return c;
         },
         R"({"action":"2","button":"4","clickTimes":"1","clickType":"372"})", "鼠标点击",
         "中键单击，点击当前位置"},
        {"MousePress",
         [] {
             auto* c = new MousePressObj;
             c->setButton(2);
             return c;
         },
         R"({"action":"3","button":"2"})", "鼠标按下", "右键"},
        {"MouseUp",
         [] {
             auto* c = new MouseUpObj;
             c->setButton(5);
             return c;
         },
         R"({"action":"4","button":"5"})", "鼠标松开", "侧键1"},
        {"KeyClick",
         [] {
             auto* c = new KeyClickObj;
             c->setPressAltKey(-1);
             c->setPressCtrlKey(162);
             c->setPressShiftKey(161);
             c->setPressWinKey(-1);
             c->setPressKey(65);
             return c;
         },
         R"({"action":"5","pressAltKey":"-1","pressCtrlKey":"162","pressKey":"65","pressShiftKey":"161","pressWinKey":"-1"})",
         "按键点击", "A，同时按下： 右shift 左ctrl"},
        {"KeyPress",
         [] {
             auto* c = new KeyPressObj;
             c->setPressAltKey(165);
             c->setPressCtrlKey(-1);
             c->setPressShiftKey(-1);
             c->setPressWinKey(91);
             c->setPressKey(0x70);
             return c;
         },
         R"({"action":"6","pressAltKey":"165","pressCtrlKey":"-1","pressKey":"112","pressShiftKey":"-1","pressWinKey":"91"})",
         "按键按下", "F1，同时按下： 左win 右alt"},
        {"KeyUp",
         [] {
             auto* c = new KeyUpObj;
             c->setPressAltKey(-1);
             c->setPressCtrlKey(163);
             c->setPressShiftKey(-1);
             c->setPressWinKey(92);
             c->setPressKey(-1);
             return c;
         },
         R"({"action":"7","pressAltKey":"-1","pressCtrlKey":"163","pressKey":"-1","pressShiftKey":"-1","pressWinKey":"92"})",
         "按键松开", "无同时松开： 右win 右ctrl"},
        {"TextInput",
         [] {
             auto* c = new TextInputObj;
             c->setInputText("say \"hi\"\\\n你好");
             return c;
         },
         R"({"action":"8","inputText":"say \"hi\"\\\n你好"})", "文本输入", "say \"hi\"\\\n你好"},
        {"ClickImg",
         [] {
             auto* c = new ClickImgObj;
             c->setMouseBtn(2);
             c->setMatchRate(80);
             c->setImgName("ok.png");
             c->setClickType(1);
             c->setTimeoutSecs(5);
             return c;
         },
         R"({"action":"9","clickType":"1","imgName":"ok.png","matchRate":"80","mouseBtn":"2","timeoutSecs":"5"})",
         "点击图像", "右键双击"},
        {"While counted",
         [] {
             auto* c = new WhileObj;
             c->setTimes(3);
             return c;
         },
         R"({"action":"11","times":"3"})", "循环", "3次"},
        {"While endless",
         [] {
             auto* c = new WhileObj;
             c->setTimes(-1);
             return c;
         },
         R"({"action":"11","times":"-1"})", "循环", "无限次"},
        {"If",
         [] {
             auto* c = new IfObj;
             c->setConditions({{"r", 301, 0, "80"}, {"x", 307, 2, "\"a\""}});
             c->setRelation(361);
             return c;
         },
         R"({"action":"12","conditions":[{"oper":"301","resultType":"0","value":"80","var":"r"},{"oper":"307","resultType":"2","value":"\"a\"","var":"x"}],"relation":"361"})",
         "条件-如果", "变量r >= 80  或  变量x != \"a\""},
        {"Else", [] { return new ElseObj; }, R"({"action":"13"})", "否则", ""},
        {"HoverImg",
         [] {
             auto* c = new HoverImgObj;
             c->setImgName("图.png");
             c->setMatchRate(90);
             return c;
         },
         R"({"action":"14","imgName":"图.png","matchRate":"90"})", "鼠标悬停在图像上", ""},
        {"GetMousePos",
         [] {
             auto* c = new GetMousePosObj;
             c->setVarX("mx");
             c->setVarY("my");
             return c;
         },
         R"({"action":"15","varX":"mx","varY":"my"})", "获取鼠标当前位置", "保存在变量：mx，my"},
        {"SearchImg",
         [] {
             auto* c = new SearchImgObj;
             c->setImgName("a.png");
             c->setVarX("sx");
             c->setVarY("sy");
             c->setVarMatchRate("sr");
             return c;
         },
         R"({"action":"18","imgName":"a.png","varMatchRate":"sr","varX":"sx","varY":"sy"})",
         "查找图像", "保存至变量：sx，sy，sr"},
        {"WaitingImg",
         [] {
             auto* c = new WaitingImgObj;
             c->setImgName("a.png");
             c->setVarX("px");
             c->setVarY("py");
             c->setVarMatchRate("pr");
             c->setTimeoutSecs(10);
             c->setMatchRate(80);
             return c;
         },
         R"({"action":"19","imgName":"a.png","matchRate":"80","timeoutSecs":"10","varMatchRate":"pr","varX":"px","varY":"py"})",
         "等待图像", "保存至变量：px，py，pr"},
        {"WhileBreak", [] { return new WhileBreakObj; }, R"({"action":"20"})", "退出循环", ""},
        {"MsgBox",
         [] {
             auto* c = new MsgBoxObj;
             c->setMsgBoxText("完成");
             return c;
         },
         R"({"action":"21","msgBoxText":"完成"})", "弹出消息框", "完成"},
        {"OSExit", [] { return new OSExit; }, R"({"action":"22"})", "退出脚本", ""},
        {"MouseWheelScroll",
         [] {
             auto* c = new MouseWheelScrollObj;
             c->setScrollDirection(386);
             c->setScrollStep(3);
             return c;
         },
         R"({"action":"23","scrollDirection":"386","scrollStep":"3"})", "滚轮滚动",
         "滚轮滚动，方向：向下"},
    };
    return cases;
}

class CommandJson : public CommandStateTest {};

TEST_F(CommandJson, EveryKindWritesItsKeysAsStrings)
{
    for (const KindCase& k : kindCases()) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<HongObj> command(k.make());
        EXPECT_EQ(compactJson(commandToJson(command.get())), QString::fromUtf8(k.json));
        EXPECT_EQ(command->title(), QString::fromUtf8(k.title));
        EXPECT_EQ(command->detail(), QString::fromUtf8(k.detail));
    }
}

TEST_F(CommandJson, EveryKindSurvivesLoadAndSave)
{
    for (const KindCase& k : kindCases()) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<HongObj> original(k.make());
        std::unique_ptr<HongObj> loaded(commandObjectFromJson(commandToJson(original.get())));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->metaObject()->className(), original->metaObject()->className());
        EXPECT_EQ(loaded->action(), original->action());
        EXPECT_EQ(compactJson(commandToJson(loaded.get())), QString::fromUtf8(k.json));
        EXPECT_EQ(loaded->luaLines(), original->luaLines());
        EXPECT_EQ(loaded->detail(), original->detail());
    }
}

TEST_F(CommandJson, FormClickExampleByteForByte)
{
    PointerTapObj click;
    click.setButton(1);
    click.setClickTimes(1);
    click.setClickType(370);
    click.setX(100);
    click.setY(200);
    EXPECT_EQ(QJsonDocument(commandToJson(&click)).toJson(QJsonDocument::Compact),
              QByteArray(R"({"action":"2","button":"1","clickTimes":"1","clickType":"370","x":"100","y":"200"})"));
}

TEST_F(CommandJson, OnlySetKeysAreStoredAndOnlyRelevantKeysAreRead)
{
    const struct {
        const char* input;
        const char* saved;
    } cases[] = {
        // A click at the cursor keeps no position.
        {R"({"action":"2","button":"1","clickTimes":"2","clickType":"372","x":"5","y":"6","varX":"a"})",
         R"({"action":"2","button":"1","clickTimes":"2","clickType":"372"})"},
        // A move by variables keeps them and no coordinates.
        {R"({"action":"0","moveToType":"371","varX":"vx","varY":"vy","x":"1","offsetX":"2"})",
         R"({"action":"0","moveToType":"371","varX":"vx","varY":"vy"})"},
        // A move of another type keeps only its type.
        {R"({"action":"0","moveToType":"5","x":"1","varX":"a"})",
         R"({"action":"0","moveToType":"5"})"},
        // A search never reads a match rate.
        {R"({"action":"18","imgName":"i","matchRate":"70","varX":"a","varY":"b","varMatchRate":"c"})",
         R"({"action":"18","imgName":"i","varMatchRate":"c","varX":"a","varY":"b"})"},
        // Keys without meaning for a kind are dropped.
        {R"({"action":"13","times":"4"})", R"({"action":"13"})"},
        // An If with an empty condition list stays without conditions.
        {R"({"action":"12","conditions":[],"relation":"360"})",
         R"({"action":"12","conditions":[],"relation":"360"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::unique_ptr<HongObj> loaded(commandObjectFromJson(parseObject(QString::fromUtf8(c.input))));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(compactJson(commandToJson(loaded.get())), QString::fromUtf8(c.saved));
    }
}

TEST_F(CommandJson, ClickAtCursorReloadsWithoutPosition)
{
    std::unique_ptr<HongObj> loaded(commandObjectFromJson(
        parseObject(R"({"action":"2","button":"1","clickTimes":"1","clickType":"372"})")));
    auto* click = qobject_cast<PointerTapObj*>(loaded.get());
    ASSERT_TRUE(click);
    EXPECT_EQ(click->x(), 0);
    EXPECT_EQ(click->y(), 0);
    EXPECT_TRUE(click->varX().isEmpty());
    EXPECT_TRUE(click->varY().isEmpty());
}

// Missing keys, numbers stored as JSON numbers, other JSON types and text
// that is no number all read as 0 or empty text; loading goes on.
TEST_F(CommandJson, MalformedAndMissingValuesReadAsZeroOrEmpty)
{
    const struct {
        const char* input;
        const char* saved;
    } cases[] = {
        {R"({"action":"1"})", R"({"action":"1","waitMSecs":"0"})"},
        {R"({"action":"1","waitMSecs":1500})", R"({"action":"1","waitMSecs":"0"})"},
        {R"({"action":"1","waitMSecs":"1.5"})", R"({"action":"1","waitMSecs":"0"})"},
        {R"({"action":"1","waitMSecs":"abc"})", R"({"action":"1","waitMSecs":"0"})"},
        {R"({"action":"1","waitMSecs":true})", R"({"action":"1","waitMSecs":"0"})"},
        {R"({"action":"1","waitMSecs":null})", R"({"action":"1","waitMSecs":"0"})"},
        {R"({"action":"8","inputText":42})", R"({"action":"8","inputText":""})"},
        {R"({"action":"8","inputText":["x"]})", R"({"action":"8","inputText":""})"},
        {R"({"action":"11","times":-1})", R"({"action":"11","times":"0"})"},
        {R"({"action":"23"})", R"({"action":"23","scrollDirection":"0","scrollStep":"0"})"},
        {R"({"action":"5","pressKey":65})",
         R"({"action":"5","pressAltKey":"0","pressCtrlKey":"0","pressKey":"0","pressShiftKey":"0","pressWinKey":"0"})"},
        {R"({"action":"12","conditions":"r>1","relation":360})",
         R"({"action":"12","conditions":[],"relation":"0"})"},
        {R"({"action":"12","conditions":[7,{"var":"a","oper":301,"value":"1","resultType":"x"}],"relation":"360"})",
         R"({"action":"12","conditions":[{"oper":"0","resultType":"0","value":"","var":""},{"oper":"0","resultType":"0","value":"1","var":"a"}],"relation":"360"})"},
        {R"({"action":"2","button":"1","clickTimes":"1","clickType":370,"x":"5"})",
         R"({"action":"2","button":"1","clickTimes":"1","clickType":"0"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::unique_ptr<HongObj> loaded(commandObjectFromJson(parseObject(QString::fromUtf8(c.input))));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(compactJson(commandToJson(loaded.get())), QString::fromUtf8(c.saved));
    }
}

TEST_F(CommandJson, UnknownKindsAreSkipped)
{
    const char* const inputs[] = {
        R"({"action":"10"})", R"({"action":"16"})", R"({"action":"17"})", R"({"action":"24"})",
        R"({"action":"-1"})", R"({"action":"root"})", R"({"action":2,"button":"1"})",
        R"({"button":"1"})",  R"({})",
    };
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        EXPECT_EQ(commandObjectFromJson(parseObject(QString::fromUtf8(input))), nullptr);
        EXPECT_TRUE(commandFromJson(parseObject(QString::fromUtf8(input))).isEmpty());
    }
    EXPECT_TRUE(commandKeys().isEmpty());
}

TEST_F(CommandJson, RowCarriesKeyActionTitleAndDetail)
{
    const struct {
        const char* json;
        QColor colour;
        bool acceptsDrops;
    } cases[] = {
        {R"({"action":"11","times":"2"})", Qt::blue, true},
        {R"({"action":"12","conditions":[],"relation":"360"})", Qt::blue, true},
        {R"({"action":"13"})", Qt::red, false},
        {R"({"action":"1","waitMSecs":"250"})", QColor(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const QJsonObject object = parseObject(QString::fromUtf8(c.json));
        const QList<QStandardItem*> row = commandFromJson(object);
        ASSERT_EQ(row.size(), 2);
        std::unique_ptr<QStandardItem> title(row[0]);
        std::unique_ptr<QStandardItem> detail(row[1]);

        const QString key = title->data(Qt::UserRole).toString();
        EXPECT_FALSE(QUuid(key).isNull());
        EXPECT_TRUE(key.startsWith('{') && key.endsWith('}'));
        EXPECT_EQ(rowKey(title.get()), key);
        const QVariant action = title->data(Qt::UserRole + 1);
        EXPECT_EQ(action.userType(), QMetaType::Int);
        EXPECT_EQ(action.toInt(), object.value("action").toString().toInt());

        HongObj* command = commandForKey(key);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->action(), action.toInt());
        EXPECT_EQ(title->text(), command->title());
        EXPECT_EQ(detail->text(), command->detail());
        EXPECT_EQ(detail->foreground().color(), QColor(Qt::gray));
        EXPECT_FALSE(detail->flags() & Qt::ItemIsDropEnabled);

        if (c.colour.isValid())
            EXPECT_EQ(title->foreground().color(), c.colour);
        else
            EXPECT_EQ(title->foreground().style(), Qt::NoBrush);
        EXPECT_EQ(bool(title->flags() & Qt::ItemIsDropEnabled), c.acceptsDrops);
        EXPECT_TRUE(title->flags() & Qt::ItemIsEnabled);
        EXPECT_FALSE(title->flags() & Qt::ItemIsEditable);
    }
    EXPECT_EQ(commandKeys().size(), 4);
}

TEST_F(CommandJson, EndMarkerFollowsTheBlockRow)
{
    const QList<QStandardItem*> loop = commandFromJson(parseObject(R"({"action":"11","times":"2"})"));
    const QList<QStandardItem*> cond =
        commandFromJson(parseObject(R"({"action":"12","conditions":[],"relation":"360"})"));
    const struct {
        QStandardItem* block;
        int code;
        const char* text;
    } cases[] = {{loop[0], 16, "结束循环"}, {cond[0], 17, "结束条件"}};
    for (const auto& c : cases) {
        const QList<QStandardItem*> marker = endMarkerRow(c.block);
        ASSERT_EQ(marker.size(), 2);
        EXPECT_EQ(marker[0]->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(rowAction(marker[0]), c.code);
        EXPECT_FALSE(marker[0]->data(Qt::UserRole).isValid());
        EXPECT_EQ(marker[0]->foreground().color(), QColor(Qt::blue));
        EXPECT_EQ(marker[0]->flags(), c.block->flags() & ~Qt::ItemIsDropEnabled);
        qDeleteAll(marker);
    }
    qDeleteAll(loop);
    qDeleteAll(cond);
}

TEST_F(CommandJson, LoadingRegistersCreatedVariablesOnce)
{
    const char* const inputs[] = {
        R"({"action":"15","varX":"x1","varY":"y1"})",
        R"({"action":"18","imgName":"a","varX":"x1","varY":"y2","varMatchRate":"r"})",
        R"({"action":"19","imgName":"a","varX":"x3","varY":"y2","varMatchRate":"r","matchRate":"1","timeoutSecs":"1"})",
        // Reading variables creates none.
        R"({"action":"0","moveToType":"371","varX":"u","varY":"v"})",
        R"({"action":"2","button":"1","clickTimes":"1","clickType":"371","varX":"u","varY":"v"})",
        R"({"action":"12","conditions":[{"var":"w","oper":"304","value":"1","resultType":"0"}],"relation":"360"})",
    };
    std::vector<std::unique_ptr<HongObj>> commands;
    for (const char* input : inputs)
        commands.emplace_back(commandObjectFromJson(parseObject(QString::fromUtf8(input))));
    EXPECT_EQ(variableNames(), QStringList({"x1", "y1", "y2", "r", "x3"}));

    // Two commands write x1: releasing one of them releases the name.
    commands[1]->releaseVariables();
    EXPECT_EQ(variableNames(), QStringList({"y1", "x3"}));
    commands[0]->releaseVariables();
    commands[2]->releaseVariables();
    EXPECT_TRUE(variableNames().isEmpty());
}

TEST_F(CommandJson, VariableRegistry)
{
    EXPECT_TRUE(registerVariable("pos"));
    EXPECT_FALSE(registerVariable("pos"));
    EXPECT_TRUE(registerVariable("Pos"));
    EXPECT_EQ(variableNames(), QStringList({"pos", "Pos"}));
    EXPECT_EQ(variableConflict("pos"), QStringLiteral("变量：pos 已经存在"));
    EXPECT_EQ(variableConflict("other"), QString());
    releaseVariable("absent");
    releaseVariable("pos");
    EXPECT_EQ(variableNames(), QStringList({"Pos"}));
}

TEST_F(CommandJson, ClearingStateDisposesOfCommands)
{
    QObject parent;
    const QList<QStandardItem*> row =
        commandFromJson(parseObject(R"({"action":"15","varX":"a","varY":"b"})"), &parent);
    QPointer<HongObj> command = commandForKey(rowKey(row[0]));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->parent(), &parent);
    // A command its parent already deleted is noticed, not deleted twice.
    auto* early = new WaitingObj(&parent);
    insertCommand("early", early);
    delete early;

    clearCommandState();
    EXPECT_TRUE(command.isNull());
    EXPECT_TRUE(commandKeys().isEmpty());
    EXPECT_TRUE(variableNames().isEmpty());
    qDeleteAll(row);
}

TEST_F(CommandJson, ReplacingAnEntryDisposesOfTheOldCommandLater)
{
    QPointer<HongObj> first = new WaitingObj;
    insertCommand("k", first);
    auto* second = new WaitingObj;
    insertCommand("k", second);
    EXPECT_EQ(commandForKey("k"), second);
    EXPECT_FALSE(first.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    HongObj* taken = takeCommand("k");
    EXPECT_EQ(taken, second);
    EXPECT_EQ(commandForKey("k"), nullptr);
    delete taken;
}

} // namespace
