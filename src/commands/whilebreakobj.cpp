#include "commands/whilebreakobj.h"

#include "commands/hongcodes.h"

WhileBreakObj::WhileBreakObj(QObject* parent)
    : HongObj(hong::WhileBreak, parent)
{
}

QStringList WhileBreakObj::luaLines() const
{
    return {QStringLiteral("break")};
}

QString WhileBreakObj::title() const
{
    return QStringLiteral("退出循环");
}

QString WhileBreakObj::detail() const
{
    return QString();
}
