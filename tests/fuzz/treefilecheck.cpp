#include "fuzzchecks.h"

#include "commands/commandrow.h"
#include "commands/commandstate.h"
#include "commands/generatescript.h"
#include "commands/hongcodes.h"
#include "commands/hongobj.h"
#include "commands/ifobj.h"
#include "commands/luatext.h"
#include "engine/scriptchunk.h"
#include "storage/scriptstorage.h"

#include <QStandardItem>
#include <QStandardItemModel>

#include <lua.hpp>

#include <memory>

namespace fuzzchecks {

namespace {

using LuaState = std::unique_ptr<lua_State, decltype(&lua_close)>;

// The load error of text as the runner would meet it, or an empty text.
QString luaLoadError(const QByteArray& text)
{
    const LuaState state(luaL_newstate(), &lua_close);
    if (loadScriptChunk(state.get(), text, "=default", false) == LUA_OK)
        return {};
    return QString::fromUtf8(lua_tostring(state.get(), -1));
}

// A condition's value is a Lua expression typed by the user and inserted as
// typed, so a script whose condition does not compile on its own cannot
// load; nor can an If without conditions or with several joined by an
// unknown relation. Everything else in a tree must give loadable Lua.
bool conditionsCompile(const IfObj& command)
{
    const QList<IfCondition> conditions = command.conditions();
    if (conditions.isEmpty())
        return false;
    if (conditions.size() > 1 && command.relation() != hong::RelationAnd && command.relation() != hong::RelationOr)
        return false;
    for (const IfCondition& c : conditions) {
        const QString line = QStringLiteral("if ") + luaVariable(c.var) + luaOperator(c.oper) + c.value
            + QStringLiteral("\nthen\nend\n");
        if (!luaLoadError(line.toUtf8()).isEmpty())
            return false;
    }
    return true;
}

// Visits every row below parent: its texts are read as the tree shows them,
// and whether every condition compiles is noted.
QString walkRows(const QStandardItem* parent, bool* conditionsOk)
{
    QString texts;
    for (const QStandardItem* item : childRows(parent)) {
        texts += item->text() + '|';
        if (const HongObj* command = commandForKey(rowKey(item))) {
            texts += command->title() + '|' + command->detail() + '\n';
            if (const auto* condition = qobject_cast<const IfObj*>(command))
                *conditionsOk = *conditionsOk && conditionsCompile(*condition);
        }
        texts += walkRows(item, conditionsOk);
    }
    return texts;
}

} // namespace

QString checkTreeFile(const QByteArray& bytes)
{
    QStandardItemModel tree;
    QString failure;
    if (loadTreeBytes(bytes, tree)) {
        bool conditionsOk = true;
        const QString texts = walkRows(tree.invisibleRootItem(), &conditionsOk);
        const QByteArray saved = treeFileBytes(tree);
        const QStringList lines = generateScript(tree);

        QStandardItemModel reloaded;
        QString error;
        if (!loadTreeBytes(saved, reloaded, nullptr, &error)) {
            failure = QStringLiteral("a saved tree does not load: ") + error;
        } else if (treeFileBytes(reloaded) != saved) {
            failure = QStringLiteral("saved, loaded and saved again, the tree file changed");
        } else if (generateScript(reloaded) != lines) {
            failure = QStringLiteral("a saved and loaded tree generates other Lua");
        } else {
            bool reloadedOk = true;
            if (walkRows(reloaded.invisibleRootItem(), &reloadedOk) != texts)
                failure = QStringLiteral("a saved and loaded tree shows other texts");
        }
        if (failure.isEmpty() && conditionsOk) {
            const QString loadError = luaLoadError(scriptFileBytes(lines));
            if (!loadError.isEmpty())
                failure = QStringLiteral("the generated Lua does not load: ") + loadError;
        }
    }
    clearCommandState();
    return failure;
}

} // namespace fuzzchecks
