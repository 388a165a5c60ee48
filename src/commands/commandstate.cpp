#include "commands/commandstate.h"

#include "commands/hongobj.h"

#include <QMap>
#include <QPointer>

#include <utility>

namespace {

struct CommandState {
    QMap<QString, QPointer<HongObj>> commands;
    QStringList variables;
};

CommandState& state()
{
    static CommandState s;
    return s;
}

} // namespace

void insertCommand(const QString& key, HongObj* command)
{
    QPointer<HongObj>& slot = state().commands[key];
    // The caller may still be inside the displaced command; delete it only
    // once control is back in the event loop.
    if (slot && slot != command)
        slot->deleteLater();
    slot = command;
}

HongObj* commandForKey(const QString& key)
{
    return state().commands.value(key);
}

HongObj* takeCommand(const QString& key)
{
    return state().commands.take(key);
}

QStringList commandKeys()
{
    return state().commands.keys();
}

bool registerVariable(const QString& name)
{
    QStringList& names = state().variables;
    if (names.contains(name))
        return false;
    names.append(name);
    return true;
}

void releaseVariable(const QString& name)
{
    state().variables.removeOne(name);
}

QStringList variableNames()
{
    return state().variables;
}

QString variableConflict(const QString& name)
{
    if (!state().variables.contains(name))
        return QString();
    return QStringLiteral("变量：") + name + QStringLiteral(" 已经存在");
}

void clearCommandState()
{
    CommandState& s = state();
    const QMap<QString, QPointer<HongObj>> commands = std::exchange(s.commands, {});
    for (const QPointer<HongObj>& command : commands)
        delete command.data();
    s.variables.clear();
}
