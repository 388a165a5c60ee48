#include "commands/elseobj.h"

#include "commands/hongcodes.h"

ElseObj::ElseObj(QObject* parent)
    : HongObj(hong::Else, parent)
{
}

QStringList ElseObj::luaLines() const
{
    return {QStringLiteral("else")};
}

QString ElseObj::title() const
{
    return QStringLiteral("否则");
}

QString ElseObj::detail() const
{
    return QString();
}
