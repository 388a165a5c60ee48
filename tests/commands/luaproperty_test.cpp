#include "commandtestutil.h"
#include "testtree.h"

#include "commands/clickimgobj.h"
#include "commands/elseobj.h"
#include "commands/generatescript.h"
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

#include <lua.hpp>

#include <QRandomGenerator>

#include <functional>
#include <limits>
#include <memory>

namespace {

using namespace commandtest;

struct LuaStateDeleter {
    void operator()(lua_State* L) const { lua_close(L); }
};
using LuaState = std::unique_ptr<lua_State, LuaStateDeleter>;

// The seed comes from TARNWICK_SEED when set, so a failure can be replayed.
quint32 testSeed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("TARNWICK_SEED").toUInt(&ok);
    return ok ? seed : QRandomGenerator::global()->generate();
}

// Random commands: every field random, user texts and variable names full of
// the characters that break string literals. Condition values, which the
// script takes as Lua code by design, are kept to valid Lua.
class RandomCommands {
public:
    explicit RandomCommands(quint32 seed) : m_random(seed) {}

    int below(int n) { return int(m_random.bounded(quint32(n))); }
    bool chance(int percent) { return below(100) < percent; }

    int anyInt()
    {
        switch (below(4)) {
        case 0:
            return below(2000);
        case 1:
            return -below(2000);
        case 2:
            return chance(50) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        default:
            return int(m_random.generate());
        }
    }

    int pick(std::initializer_list<int> values)
    {
        return *(values.begin() + below(int(values.size())));
    }

    QString text()
    {
        static const QString pool = QString::fromUtf8(
            "aZ09 _-'\"\\\n\r\t[]=()%;,.:#{}你好世界\u00e9\u2028");
        QString t;
        const int length = below(12);
        for (int i = 0; i < length; ++i) {
            const int which = below(pool.size() + 3);
            if (which == pool.size())
                t += QChar(0);
            else if (which == pool.size() + 1)
                t += QChar(0x7F);
            else if (which == pool.size() + 2)
                t += QChar(below(0x20));
            else
                t += pool.at(which);
        }
        return t;
    }

    // A variable name: mostly a Lua name, sometimes any text (a stored tree
    // may hold anything).
    QString name() { return chance(15) ? text() : luaName(); }

    QString luaName()
    {
        static const char* const keywords[] = {"and", "break", "do", "else", "elseif", "end",
                                               "false", "for", "function", "goto", "if", "in",
                                               "local", "nil", "not", "or", "repeat", "return",
                                               "then", "true", "until", "while"};
        if (chance(10))
            return QString::fromLatin1(keywords[below(22)]) + QLatin1Char('_');
        static const QString first = QStringLiteral("abcxyzXYZ_");
        static const QString rest = QStringLiteral("abcxyzXYZ_0123456789");
        QString n(first.at(below(first.size())));
        for (int i = below(6); i > 0; --i)
            n += rest.at(below(rest.size()));
        return n;
    }

    QString value()
    {
        switch (below(5)) {
        case 0:
            return QString::number(anyInt());
        case 1:
            return chance(50) ? QStringLiteral("true") : QStringLiteral("false");
        case 2:
            return luaStringLiteral(text());
        case 3:
            return luaName();
        default:
            return QStringLiteral("nil");
        }
    }

    HongObj* simpleCommand()
    {
        switch (below(18)) {
        case 0: {
            auto* c = new MoveToObj;
            c->setMoveToType(pick({370, 371, 0, anyInt()}));
            c->setX(anyInt());
            c->setY(anyInt());
            c->setOffsetX(anyInt());
            c->setOffsetY(anyInt());
            c->setVarX(name());
            c->setVarY(name());
            return c;
        }
        case 1: {
            auto* c = new WaitingObj;
            c->setWaitMSecs(anyInt());
            return c;
        }
        case 2: {
            auto* c = new PointerTapObj;
            c->setClickType(pick({370, 371, 372, anyInt()}));
            c->setButton(pick({1, 2, 3, 4, 5, 6, anyInt()}));
            c->setClickTimes(pick({1, 2, 3, 0, -1}));
            c->setX(anyInt());
            c->setY(anyInt());
            c->setVarX(name());
            c->setVarY(name());
            return c;
        }
        case 3: {
            auto* c = new MousePressObj;
            c->setButton(pick({1, 2, 4, 5, 6, anyInt()}));
            return c;
        }
        case 4: {
            auto* c = new MouseUpObj;
            c->setButton(pick({1, 2, 4, 5, 6, anyInt()}));
            return c;
        }
        case 5:
            return keys(new KeyClickObj);
        case 6:
            return keys(new KeyPressObj);
        case 7:
            return keys(new KeyUpObj);
        case 8: {
            auto* c = new TextInputObj;
            c->setInputText(text());
            return c;
        }
        case 9: {
            auto* c = new ClickImgObj;
            c->setImgName(text());
            c->setMatchRate(anyInt());
            c->setMouseBtn(pick({1, 2, anyInt()}));
            c->setClickType(pick({0, 1, anyInt()}));
            c->setTimeoutSecs(anyInt());
            return c;
        }
        case 10: {
            auto* c = new HoverImgObj;
            c->setImgName(text());
            c->setMatchRate(anyInt());
            return c;
        }
        case 11: {
            auto* c = new GetMousePosObj;
            c->setVarX(name());
            c->setVarY(name());
            return c;
        }
        case 12: {
            auto* c = new SearchImgObj;
            imgResult(c);
            return c;
        }
        case 13: {
            auto* c = new WaitingImgObj;
            imgResult(c);
            c->setMatchRate(anyInt());
            c->setTimeoutSecs(anyInt());
            return c;
        }
        case 14: {
            auto* c = new MsgBoxObj;
            c->setMsgBoxText(text());
            return c;
        }
        case 15:
            return new OSExit;
        case 16: {
            auto* c = new MouseWheelScrollObj;
            c->setScrollDirection(pick({385, 386, anyInt()}));
            c->setScrollStep(anyInt());
            return c;
        }
        default: {
            auto* c = new WaitingObj;
            c->setWaitMSecs(below(100));
            return c;
        }
        }
    }

    IfObj* condition()
    {
        auto* c = new IfObj;
        QList<IfCondition> conditions;
        for (int i = 1 + below(3); i > 0; --i)
            conditions.append({name(), pick({300, 301, 302, 303, 304, 305, 306, 307, anyInt()}),
                               below(3), value()});
        c->setConditions(conditions);
        c->setRelation(pick({360, 361}));
        return c;
    }

    // Fills parent with random rows; a break only inside a loop, an else
    // only once and directly inside a condition.
    void fill(QStandardItem* parent, int depth, bool inLoop, bool inIf)
    {
        bool hadElse = false;
        for (int i = below(6); i > 0; --i) {
            const int kind = below(10);
            if (kind == 0 && depth < 4) {
                auto* loop = new WhileObj;
                loop->setTimes(pick({-1, 0, 1, 3, anyInt()}));
                fill(addCommand(parent, loop), depth + 1, true, false);
            } else if (kind == 1 && depth < 4) {
                fill(addCommand(parent, condition()), depth + 1, inLoop, true);
            } else if (kind == 2 && inIf && !hadElse) {
                addCommand(parent, new ElseObj);
                hadElse = true;
            } else if (kind == 3 && inLoop) {
                addCommand(parent, new WhileBreakObj);
            } else {
                addCommand(parent, simpleCommand());
            }
        }
    }

private:
    HongObj* keys(KeyComboObj* c)
    {
        c->setPressKey(pick({-1, 65, 0x70, below(256)}));
        c->setPressCtrlKey(pick({-1, 162, 163}));
        c->setPressAltKey(pick({-1, 164, 165}));
        c->setPressWinKey(pick({-1, 91, 92}));
        c->setPressShiftKey(pick({-1, 160, 161}));
        return c;
    }

    void imgResult(ImgResultObj* c)
    {
        c->setImgName(text());
        c->setVarX(name());
        c->setVarY(name());
        c->setVarMatchRate(name());
    }

    QRandomGenerator m_random;
};

class LuaProperty : public CommandStateTest {};

WhileObj* loopOf(int times)
{
    auto* c = new WhileObj;
    c->setTimes(times);
    return c;
}

WaitingObj* waitOne()
{
    auto* c = new WaitingObj;
    c->setWaitMSecs(1);
    return c;
}

TEST_F(LuaProperty, GeneratedScriptsAreValidLua)
{
    const quint32 seed = testSeed();
    SCOPED_TRACE(testing::Message() << "TARNWICK_SEED=" << seed);
    RandomCommands random(seed);
    LuaState lua(luaL_newstate());
    ASSERT_TRUE(lua);

    for (int round = 0; round < 400; ++round) {
        QStandardItemModel tree;
        random.fill(tree.invisibleRootItem(), 0, false, false);
        const QByteArray script = generateScript(tree).join('\n').toUtf8();
        const int status = luaL_loadstring(lua.get(), script.constData());
        ASSERT_EQ(status, LUA_OK) << "round " << round << ": " << lua_tostring(lua.get(), -1)
                                  << "\n" << script.toStdString();
        lua_pop(lua.get(), 1);
        clearCommandState();
    }
}

// Whatever its name, a variable is the global of that name and nothing else.
TEST_F(LuaProperty, VariablesAreTheGlobalsOfTheirNames)
{
    const quint32 seed = testSeed();
    SCOPED_TRACE(testing::Message() << "TARNWICK_SEED=" << seed);
    RandomCommands random(seed);
    LuaState lua(luaL_newstate());
    ASSERT_TRUE(lua);

    QStringList names = {"x", "end", "a b", "", "1x", "x) os.exit(", "_ENV", "px\n"};
    for (int round = 0; round < 500; ++round)
        names << random.name();
    for (const QString& name : names) {
        const QByteArray chunk = (luaVariable(name) + " = 42 return " + luaVariable(name)).toUtf8();
        ASSERT_EQ(luaL_loadstring(lua.get(), chunk.constData()), LUA_OK) << chunk.toStdString();
        ASSERT_EQ(lua_pcall(lua.get(), 0, 1, 0), LUA_OK) << chunk.toStdString();
        EXPECT_EQ(lua_tointeger(lua.get(), -1), 42) << chunk.toStdString();
        lua_pop(lua.get(), 1);
        const QByteArray global = name.toUtf8();
        lua_pushglobaltable(lua.get());
        lua_pushlstring(lua.get(), global.constData(), size_t(global.size()));
        lua_rawget(lua.get(), -2);
        EXPECT_EQ(lua_tointeger(lua.get(), -1), 42) << chunk.toStdString();
        lua_pop(lua.get(), 2);
    }
}

TEST_F(LuaProperty, LuaNamesStayAsTheyAre)
{
    const struct {
        QString name;
        QString lua;
    } cases[] = {
        {"px", "px"},
        {"_x1", "_x1"},
        {"end", "_ENV[\"end\"]"},
        {"_ENV", "_ENV[\"_ENV\"]"},
        {"1x", "_ENV[\"1x\"]"},
        {"a b", "_ENV[\"a b\"]"},
        {"", "_ENV[\"\"]"},
        {QString::fromUtf8("变量"), QString::fromUtf8("_ENV[\"变量\"]")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(luaVariable(c.name), c.lua) << c.name.toStdString();
}

// A literal does not only load: it yields exactly the user's text.
TEST_F(LuaProperty, StringLiteralsYieldTheirText)
{
    const quint32 seed = testSeed();
    SCOPED_TRACE(testing::Message() << "TARNWICK_SEED=" << seed);
    RandomCommands random(seed);
    LuaState lua(luaL_newstate());
    ASSERT_TRUE(lua);

    for (int round = 0; round < 2000; ++round) {
        const QString text = random.text();
        const QByteArray chunk = ("return " + luaStringLiteral(text)).toUtf8();
        ASSERT_EQ(luaL_loadstring(lua.get(), chunk.constData()), LUA_OK) << chunk.toStdString();
        ASSERT_EQ(lua_pcall(lua.get(), 0, 1, 0), LUA_OK);
        size_t length = 0;
        const char* result = lua_tolstring(lua.get(), -1, &length);
        EXPECT_EQ(QByteArray(result, int(length)), text.toUtf8()) << chunk.toStdString();
        lua_pop(lua.get(), 1);
    }
}

// Loops inside loops run the rounds their counts say and end, whatever
// encloses them; the script's pauses are counted instead of slept.
TEST_F(LuaProperty, NestedLoopsRunTheirOwnCounts)
{
    // A tree in brief: a number is a counted loop, -1 an endless one, "w" a
    // pause, "b" a break; a loop's children follow it in braces.
    const struct {
        const char* tree;
        std::function<void(QStandardItemModel&)> build;
        int pauses;
    } cases[] = {
        {"5{2{w}}",
         [](QStandardItemModel& t) { addCommand(addCommand(addCommand(t, loopOf(5)), loopOf(2)), waitOne()); },
         10},
        {"2{3{4{w}}}",
         [](QStandardItemModel& t) {
             addCommand(addCommand(addCommand(addCommand(t, loopOf(2)), loopOf(3)), loopOf(4)), waitOne());
         },
         24},
        {"-1{3{w} b}",
         [](QStandardItemModel& t) {
             QStandardItem* endless = addCommand(t, loopOf(-1));
             addCommand(addCommand(endless, loopOf(3)), waitOne());
             addCommand(endless, new WhileBreakObj);
         },
         3},
        {"3{-1{2{w} b} w}",
         [](QStandardItemModel& t) {
             QStandardItem* outer = addCommand(t, loopOf(3));
             QStandardItem* endless = addCommand(outer, loopOf(-1));
             addCommand(addCommand(endless, loopOf(2)), waitOne());
             addCommand(endless, new WhileBreakObj);
             addCommand(outer, waitOne());
         },
         9},
        {"2{w} 3{w}",
         [](QStandardItemModel& t) {
             addCommand(addCommand(t, loopOf(2)), waitOne());
             addCommand(addCommand(t, loopOf(3)), waitOne());
         },
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tree);
        QStandardItemModel tree;
        c.build(tree);
        const QByteArray script = generateScript(tree).join('\n').toUtf8();
        LuaState lua(luaL_newstate());
        luaL_openlibs(lua.get());
        // A round limit turns a loop that never ends into a failure.
        const QByteArray counting
            = "pauses = 0\n"
              "function mSleep() pauses = pauses + 1 if pauses > 1000 then error('endless') end end\n";
        ASSERT_EQ(luaL_dostring(lua.get(), (counting + script).constData()), LUA_OK)
            << lua_tostring(lua.get(), -1) << "\n" << script.toStdString();
        lua_getglobal(lua.get(), "pauses");
        EXPECT_EQ(lua_tointeger(lua.get(), -1), c.pauses) << script.toStdString();
        clearCommandState();
    }
}

} // namespace
