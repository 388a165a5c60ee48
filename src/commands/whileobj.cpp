#include "commands/whileobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

WhileObj::WhileObj(QObject* parent)
    : HongObj(hong::While, parent)
{
}

// All loops share one counter; an endless loop parks it below its bound and
// never advances it, so only a break, an exit or a stop request ends it.
QStringList WhileObj::luaLines() const
{
    if (m_times == hong::EndlessLoop)
        return {
            QStringLiteral("whileConditionCommand=-2"),
            QStringLiteral("while(whileConditionCommand<-1)"),
            QStringLiteral("do"),
            QStringLiteral("end"),
        };
    return {
        QStringLiteral("whileConditionCommand=0"),
        QStringLiteral("while(whileConditionCommand<") + luaNumber(m_times) + ')',
        QStringLiteral("do"),
        QStringLiteral("whileConditionCommand=whileConditionCommand+1;end"),
    };
}

QString WhileObj::title() const
{
    return QStringLiteral("循环");
}

QString WhileObj::detail() const
{
    if (m_times == hong::EndlessLoop)
        return QStringLiteral("无限次");
    return QString::number(m_times) + QStringLiteral("次");
}

void WhileObj::setTimes(int times)
{
    m_times = times;
    setAttribute(QStringLiteral("times"), times);
}
