#include "commandtestutil.h"

#include "commands/clickimgobj.h"
#include "commands/elseobj.h"
#include "commands/getmouseposobj.h"
#include "commands/hoverimgobj.h"
#include "commands/ifobj.h"
#include "commands/keyclickobj.h"
#include "commands/keypressobj.h"
#include "commands/keyupobj.h"
#include "commands/luatext.h"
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

#include <functional>
#include <memory>

namespace {

struct LuaCase {
    const char* name;
    std::function<HongObj*()> make;
    QStringList lines;
};

HongObj* moveTo(int type, int x, int y, int ox, int oy, const QString& vx, const QString& vy)
{
    auto* c = new MoveToObj;
    c->setMoveToType(type);
    c->setX(x);
    c->setY(y);
    c->setOffsetX(ox);
    c->setOffsetY(oy);
    c->setVarX(vx);
    c->setVarY(vy);
    return c;
}

HongObj* click(int type, int button, int times, int x = 0, int y = 0, const QString& vx = {},
               const QString& vy = {})
{
    auto* c = new PointerTapObj;
    c->setClickType(type);
    c->setButton(button);
    c->setClickTimes(times);
    c->setX(x);
    c->setY(y);
    c->setVarX(vx);
    c->setVarY(vy);
    return c;
}

template <typename T>
HongObj* button(int b)
{
    auto* c = new T;
    c->setButton(b);
    return c;
}

template <typename T>
HongObj* keys(int key, int ctrl, int alt, int win, int shift)
{
    auto* c = new T;
    c->setPressKey(key);
    c->setPressCtrlKey(ctrl);
    c->setPressAltKey(alt);
    c->setPressWinKey(win);
    c->setPressShiftKey(shift);
    return c;
}

HongObj* clickImg(int btn, int kind)
{
    auto* c = new ClickImgObj;
    c->setImgName("b.png");
    c->setMatchRate(75);
    c->setMouseBtn(btn);
    c->setClickType(kind);
    c->setTimeoutSecs(4);
    return c;
}

HongObj* condition(const QList<IfCondition>& conditions, int relation)
{
    auto* c = new IfObj;
    c->setConditions(conditions);
    c->setRelation(relation);
    return c;
}

HongObj* wheel(int direction, int step)
{
    auto* c = new MouseWheelScrollObj;
    c->setScrollDirection(direction);
    c->setScrollStep(step);
    return c;
}

const QStringList kClickImgHead {
    "clickImgX,clickImgY,matchResult = imgMatch(\"b.png\",75,4);",
    "if matchResult>=75",
    "then",
    "mouseMove(clickImgX,clickImgY);",
};

QStringList clickImgLines(const QStringList& clickLine)
{
    return kClickImgHead + clickLine + QStringList {"end"};
}

const std::vector<LuaCase>& luaCases()
{
    static const std::vector<LuaCase> cases {
        {"move fixed", [] { return moveTo(370, 12, -3, 5, 0, "a", "b"); },
         {"mouseMoveRand(12,-3,5,0)"}},
        {"move variables", [] { return moveTo(371, 12, 3, 5, 0, "vx", "vy"); }, {"mouseMove(vx,vy)"}},
        {"move other type", [] { return moveTo(372, 12, 3, 5, 0, "vx", "vy"); }, {""}},
        {"wait",
         [] {
             auto* c = new WaitingObj;
             c->setWaitMSecs(500);
             return c;
         },
         {"mSleep(500)"}},

        {"click cursor left x2", [] { return click(372, 1, 2); },
         {"mouseLeftClickOnOriLoc()", "mouseLeftClickOnOriLoc()"}},
        {"click cursor right", [] { return click(372, 2, 1); }, {"mouseRightClickOnOriLoc()"}},
        {"ten clicks are ten lines", [] { return click(372, 1, 10); },
         QVector<QString>(10, "mouseLeftClickOnOriLoc()").toList()},
        {"more clicks are a loop", [] { return click(372, 1, 11); },
         {"for _=1,11 do", "mouseLeftClickOnOriLoc()", "end"}},
        {"a huge count stays small", [] { return click(370, 2, 2000000000, 5, 6); },
         {"mouseMove(5,6)", "for _=1,2000000000 do", "mouseRightClick(5,6)", "end"}},
        {"click cursor middle", [] { return click(372, 4, 1); }, {"mouseMiddleClickOnOriLoc()"}},
        {"click cursor x1", [] { return click(372, 5, 1); }, {"mouseX1Click()"}},
        {"click cursor x2", [] { return click(372, 6, 1); }, {"mouseX2Click()"}},
        {"click cursor unknown button", [] { return click(372, 3, 2); }, {}},
        {"click cursor zero times", [] { return click(372, 1, 0); }, {}},
        {"click fixed left", [] { return click(370, 1, 1, 100, 200); },
         {"mouseMove(100,200)", "mouseLeftClick(100,200)"}},
        {"click fixed right double", [] { return click(370, 2, 2, 5, 6); },
         {"mouseMove(5,6)", "mouseRightClick(5,6)", "mouseRightClick(5,6)"}},
        {"click fixed triple", [] { return click(370, 1, 3, 1, 2); },
         {"mouseMove(1,2)", "mouseLeftClick(1,2)", "mouseLeftClick(1,2)", "mouseLeftClick(1,2)"}},
        {"click fixed middle", [] { return click(370, 4, 1, -7, 8); },
         {"mouseMove(-7,8)", "mouseMiddleClick(-7,8)"}},
        {"click variables middle", [] { return click(371, 4, 1, 0, 0, "cx", "cy"); },
         {"mouseMove(cx,cy)", "mouseMiddleClick(cx,cy)"}},
        {"click variables left", [] { return click(371, 1, 1, 0, 0, "cx", "cy"); },
         {"mouseMove(cx,cy)", "mouseLeftClick(cx,cy)"}},
        {"click variables right", [] { return click(371, 2, 1, 0, 0, "cx", "cy"); },
         {"mouseMove(cx,cy)", "mouseRightClick(cx,cy)"}},
        {"click side buttons ignore the source", [] { return click(370, 5, 1, 1, 2); },
         {"mouseMove(1,2)", "mouseX1Click()"}},
        {"click side button 2 by variables", [] { return click(371, 6, 1, 0, 0, "a", "b"); },
         {"mouseMove(a,b)", "mouseX2Click()"}},
        {"click unknown button", [] { return click(370, 3, 2, 1, 2); }, {"mouseMove(1,2)", "", ""}},
        {"click unknown source", [] { return click(999, 1, 1, 1, 2); }, {"", ""}},
        {"click unknown source side button", [] { return click(999, 5, 1); }, {"", "mouseX1Click()"}},
        {"click zero times keeps the move", [] { return click(370, 1, 0, 1, 2); },
         {"mouseMove(1,2)"}},
        {"click negative times", [] { return click(371, 1, -1, 0, 0, "a", "b"); }, {"mouseMove(a,b)"}},

        {"press left", [] { return button<MousePressObj>(1); }, {"mouseLeftPressOnOriLoc()"}},
        {"press right", [] { return button<MousePressObj>(2); }, {"mouseRightPressOnOriLoc()"}},
        {"press middle does nothing", [] { return button<MousePressObj>(4); }, {""}},
        {"press side does nothing", [] { return button<MousePressObj>(6); }, {""}},
        {"release left", [] { return button<MouseUpObj>(1); }, {"mouseLeftUpOnOriLoc()"}},
        {"release right", [] { return button<MouseUpObj>(2); }, {"mouseRightUpOnOriLoc()"}},
        {"release side does nothing", [] { return button<MouseUpObj>(5); }, {""}},

        {"key click ctrl shift", [] { return keys<KeyClickObj>(65, 162, -1, -1, 160); },
         {"keyDown(162)", "keyDown(160)", "keyDown(65)", "keyUp(65)", "keyUp(162)", "keyUp(160)"}},
        {"key click all modifiers in order", [] { return keys<KeyClickObj>(9, 163, 164, 92, 161); },
         {"keyDown(92)", "keyDown(164)", "keyDown(163)", "keyDown(161)", "keyDown(9)", "keyUp(9)",
          "keyUp(92)", "keyUp(164)", "keyUp(163)", "keyUp(161)"}},
        {"key click plain", [] { return keys<KeyClickObj>(13, -1, -1, -1, -1); },
         {"keyDown(13)", "keyUp(13)"}},
        {"key click without key", [] { return keys<KeyClickObj>(-1, -1, 164, -1, -1); },
         {"keyDown(164)", "keyDown(-1)", "keyUp(-1)", "keyUp(164)"}},
        {"key press", [] { return keys<KeyPressObj>(70, 162, 165, 91, -1); },
         {"keyDown(91)", "keyDown(165)", "keyDown(162)", "keyDown(70)"}},
        {"key release", [] { return keys<KeyUpObj>(70, 162, 165, 91, 160); },
         {"keyUp(70)", "keyUp(91)", "keyUp(165)", "keyUp(162)", "keyUp(160)"}},

        {"text",
         [] {
             auto* c = new TextInputObj;
             c->setInputText("hello 世界");
             return c;
         },
         {"sayString(\"hello 世界\");"}},
        {"message",
         [] {
             auto* c = new MsgBoxObj;
             c->setMsgBoxText("done");
             return c;
         },
         {"showMsgBox(\"done\");"}},
        {"mouse position",
         [] {
             auto* c = new GetMousePosObj;
             c->setVarX("mx");
             c->setVarY("my");
             return c;
         },
         {"mx,my = getMousePos();"}},
        {"search image",
         [] {
             auto* c = new SearchImgObj;
             c->setImgName("a.png");
             c->setVarX("sx");
             c->setVarY("sy");
             c->setVarMatchRate("sr");
             return c;
         },
         {"sx,sy,sr = imgMatch(\"a.png\",0,0);"}},
        {"wait for image",
         [] {
             auto* c = new WaitingImgObj;
             c->setImgName("a.png");
             c->setVarX("px");
             c->setVarY("py");
             c->setVarMatchRate("pr");
             c->setMatchRate(80);
             c->setTimeoutSecs(10);
             return c;
         },
         {"px,py,pr = waitingImgMatch(\"a.png\",80,10);"}},
        {"hover image",
         [] {
             auto* c = new HoverImgObj;
             c->setImgName("h.png");
             c->setMatchRate(60);
             return c;
         },
         {"hoverX,hoverY,matchResult = imgMatch(\"h.png\",60,0);", "mSleep(50);",
          "if matchResult>=60", "then", "mouseMove(hoverX,hoverY);", "end"}},
        {"click image left", [] { return clickImg(1, 0); },
         clickImgLines({"mouseLeftClick(clickImgX,clickImgY);"})},
        {"click image left double", [] { return clickImg(1, 1); },
         clickImgLines({"mouseLeftDoubleClick(clickImgX,clickImgY);"})},
        {"click image right", [] { return clickImg(2, 0); },
         clickImgLines({"mouseRightClick(clickImgX,clickImgY);"})},
        {"click image right double", [] { return clickImg(2, 1); },
         clickImgLines({"mouseRightDoubleClick(clickImgX,clickImgY);"})},
        {"click image other button has five lines", [] { return clickImg(4, 0); }, clickImgLines({})},

        {"wheel up", [] { return wheel(385, 2); }, {"mouseWheelScroll(1,2)"}},
        {"wheel down", [] { return wheel(386, 3); }, {"mouseWheelScroll(0,3)"}},
        {"wheel other direction", [] { return wheel(0, 1); }, {"mouseWheelScroll(0,1)"}},

        {"loop counted",
         [] {
             auto* c = new WhileObj;
             c->setTimes(3);
             return c;
         },
         {"whileConditionCommand=0", "while(whileConditionCommand<3)", "do",
          "whileConditionCommand=whileConditionCommand+1;end"}},
        {"loop endless",
         [] {
             auto* c = new WhileObj;
             c->setTimes(-1);
             return c;
         },
         {"whileConditionCommand=-2", "while(whileConditionCommand<-1)", "do", "end"}},

        {"if and", [] { return condition({{"r", 301, 0, "80"}, {"x", 304, 0, "3"}}, 360); },
         {"if r>=80 and  x==3", "then", "end"}},
        {"if or", [] { return condition({{"a", 300, 0, "1"}, {"b", 302, 0, "2"}}, 361); },
         {"if a>1 or  b<2", "then", "end"}},
        {"if other relation",
         [] { return condition({{"a", 303, 0, "1"}, {"b", 307, 0, "2"}}, 0); },
         {"if a<=1   b~=2", "then", "end"}},
        {"if single", [] { return condition({{"ok", 305, 0, "true"}}, 360); },
         {"if ok==true", "then", "end"}},
        {"if false and unknown operators",
         [] { return condition({{"a", 306, 0, "false"}, {"b", 399, 0, "\"s\""}}, 361); },
         {"if a==false or  b==\"s\"", "then", "end"}},
        {"if without conditions", [] { return condition({}, 360); }, {"if", "then", "end"}},

        {"else", [] { return new ElseObj; }, {"else"}},
        {"break", [] { return new WhileBreakObj; }, {"break"}},
        {"exit", [] { return new OSExit; }, {"do", "return", "end"}},
    };
    return cases;
}

TEST(LuaLines, EveryTemplate)
{
    for (const LuaCase& c : luaCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<HongObj> command(c.make());
        EXPECT_EQ(command->luaLines(), c.lines);
    }
}

TEST(LuaLines, UserTextsBecomeSafeStringLiterals)
{
    const struct {
        QString text;
        QString literal;
    } cases[] = {
        {"plain 文本 'single'", "\"plain 文本 'single'\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir\\", "\"C:\\\\dir\\\\\""},
        {"two\nlines", "\"two\\nlines\""},
        {"dos\r\nline", "\"dos\\r\\nline\""},
        {"\");os.exit()--", "\"\\\");os.exit()--\""},
        {QString("nul") + QChar(0) + "1", "\"nul\\0001\""},
        {"tab\tbell\a", "\"tab\\009bell\\007\""},
        {"]]=[[", "\"]]=[[\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(luaStringLiteral(c.text), c.literal) << c.text.toStdString();
}

TEST(LuaLines, QuotesAndLineBreaksInCommandTexts)
{
    TextInputObj text;
    text.setInputText("a\"b\nc");
    EXPECT_EQ(text.luaLines(), QStringList({"sayString(\"a\\\"b\\nc\");"}));
    MsgBoxObj box;
    box.setMsgBoxText("x\\");
    EXPECT_EQ(box.luaLines(), QStringList({"showMsgBox(\"x\\\\\");"}));
    SearchImgObj search;
    search.setImgName("q\".png");
    search.setVarX("a");
    search.setVarY("b");
    search.setVarMatchRate("c");
    EXPECT_EQ(search.luaLines(), QStringList({"a,b,c = imgMatch(\"q\\\".png\",0,0);"}));
}

TEST(CommandDetail, VariantsOfTheSummaries)
{
    const struct {
        const char* name;
        std::function<HongObj*()> make;
        const char* detail;
    } cases[] = {
        {"click side 2 double", [] { return click(372, 6, 2); }, "侧键2双击，点击当前位置"},
        {"click three times shows single", [] { return click(370, 1, 3, 1, 2); },
         "左键单击，点击坐标 (1,2)"},
        {"click unknown button and source", [] { return click(0, 3, 1); }, "单击"},
        {"move other type", [] { return moveTo(0, 1, 2, 0, 0, "a", "b"); }, ""},
        {"press other button", [] { return button<MousePressObj>(3); }, ""},
        {"release middle", [] { return button<MouseUpObj>(4); }, "中键"},
        {"key without modifiers", [] { return keys<KeyPressObj>(0x75, -1, -1, -1, -1); }, "F6"},
        {"key order win shift ctrl alt",
         [] { return keys<KeyClickObj>(0x20, 162, 164, 91, 160); },
         "Space，同时按下： 左win 左shift 左ctrl 左alt"},
        {"key release", [] { return keys<KeyUpObj>(0x41, -1, 165, -1, -1); }, "A同时松开： 右alt"},
        {"key unknown", [] { return keys<KeyClickObj>(0xBA, -1, -1, -1, -1); }, "unknown"},
        {"wait whole seconds",
         [] {
             auto* c = new WaitingObj;
             c->setWaitMSecs(2000);
             return c;
         },
         "2秒"},
        {"wait short",
         [] {
             auto* c = new WaitingObj;
             c->setWaitMSecs(1);
             return c;
         },
         "0.001秒"},
        {"wait long",
         [] {
             auto* c = new WaitingObj;
             c->setWaitMSecs(123456789);
             return c;
         },
         "123457秒"},
        {"loop zero",
         [] {
             auto* c = new WhileObj;
             c->setTimes(0);
             return c;
         },
         "0次"},
        {"if and", [] { return condition({{"a", 300, 0, "1"}, {"b", 305, 0, "true"}}, 360); },
         "变量a > 1  且  变量b == true"},
        {"if other relation",
         [] { return condition({{"a", 302, 0, "1"}, {"b", 303, 0, "2"}}, 5); },
         "变量a < 1变量b <= 2"},
        {"if equal and false", [] { return condition({{"a", 304, 0, "1"}, {"b", 306, 0, "false"}}, 361); },
         "变量a == 1  或  变量b == false"},
        {"image click other button", [] { return clickImg(3, 0); }, ""},
        {"image click left single", [] { return clickImg(1, 0); }, "左键单击"},
        {"wheel up", [] { return wheel(385, 1); }, "滚轮滚动，方向：向上"},
        {"wheel other", [] { return wheel(7, 1); }, "滚轮滚动，方向："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<HongObj> command(c.make());
        EXPECT_EQ(command->detail(), QString::fromUtf8(c.detail));
    }
}

TEST(CommandDetail, BaseCommand)
{
    HongObj base(0);
    EXPECT_EQ(base.title(), QStringLiteral("默认"));
    EXPECT_EQ(base.detail(), QStringLiteral("默认"));
    EXPECT_TRUE(base.luaLines().isEmpty());
    EXPECT_EQ(base.attributes(), QVariantMap({{"action", QString("0")}}));
}

} // namespace
