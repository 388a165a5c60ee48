#include "commands/waitingobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

WaitingObj::WaitingObj(QObject* parent)
    : HongObj(hong::Waiting, parent)
{
}

QStringList WaitingObj::luaLines() const
{
    return {QStringLiteral("mSleep(") + luaNumber(m_waitMSecs) + ')'};
}

QString WaitingObj::title() const
{
    return QStringLiteral("等待");
}

QString WaitingObj::detail() const
{
    return QString::number(m_waitMSecs / 1000.0, 'g', 6) + QStringLiteral("秒");
}

void WaitingObj::setWaitMSecs(int msecs)
{
    m_waitMSecs = msecs;
    setAttribute(QStringLiteral("waitMSecs"), msecs);
}
