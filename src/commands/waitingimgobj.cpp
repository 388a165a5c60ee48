#include "commands/waitingimgobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

WaitingImgObj::WaitingImgObj(QObject* parent)
    : ImgResultObj(hong::WaitingImg, parent)
{
}

QStringList WaitingImgObj::luaLines() const
{
    return {assignmentLine(QStringLiteral("waitingImgMatch"),
                           luaNumber(m_matchRate) + ',' + luaNumber(m_timeoutSecs))};
}

QString WaitingImgObj::title() const
{
    return QStringLiteral("等待图像");
}

void WaitingImgObj::setMatchRate(int percent)
{
    m_matchRate = percent;
    setAttribute(QStringLiteral("matchRate"), percent);
}

void WaitingImgObj::setTimeoutSecs(int secs)
{
    m_timeoutSecs = secs;
    setAttribute(QStringLiteral("timeoutSecs"), secs);
}
