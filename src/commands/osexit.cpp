#include "commands/osexit.h"

#include "commands/hongcodes.h"

OSExit::OSExit(QObject* parent)
    : HongObj(hong::OSExit, parent)
{
}

// Lua accepts "return" only as the last statement of a block; its own
// do-block lets the exit stand anywhere in the script.
QStringList OSExit::luaLines() const
{
    return {QStringLiteral("do"), QStringLiteral("return"), QStringLiteral("end")};
}

QString OSExit::title() const
{
    return QStringLiteral("退出脚本");
}

QString OSExit::detail() const
{
    return QString();
}
