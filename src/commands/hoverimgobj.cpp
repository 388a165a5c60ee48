#include "commands/hoverimgobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

HoverImgObj::HoverImgObj(QObject* parent)
    : HongObj(hong::HoverImg, parent)
{
}

QStringList HoverImgObj::luaLines() const
{
    return {
        QStringLiteral("hoverX,hoverY,matchResult = imgMatch(") + luaStringLiteral(m_imgName) + ','
            + luaNumber(m_matchRate) + QStringLiteral(",0);"),
        QStringLiteral("mSleep(50);"),
        QStringLiteral("if matchResult>=") + luaNumber(m_matchRate),
        QStringLiteral("then"),
        QStringLiteral("mouseMove(hoverX,hoverY);"),
        QStringLiteral("end"),
    };
}

QString HoverImgObj::title() const
{
    return QStringLiteral("鼠标悬停在图像上");
}

QString HoverImgObj::detail() const
{
    return QString();
}

void HoverImgObj::setImgName(const QString& name)
{
    m_imgName = name;
    setAttribute(QStringLiteral("imgName"), name);
}

void HoverImgObj::setMatchRate(int percent)
{
    m_matchRate = percent;
    setAttribute(QStringLiteral("matchRate"), percent);
}
