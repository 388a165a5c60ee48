#include "commands/clickimgobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

ClickImgObj::ClickImgObj(QObject* parent)
    : HongObj(hong::ClickImg, parent)
{
}

QStringList ClickImgObj::luaLines() const
{
    QStringList lines {
        QStringLiteral("clickImgX,clickImgY,matchResult = imgMatch(") + luaStringLiteral(m_imgName)
            + ',' + luaNumber(m_matchRate) + ',' + luaNumber(m_timeoutSecs) + QStringLiteral(");"),
        QStringLiteral("if matchResult>=") + luaNumber(m_matchRate),
        QStringLiteral("then"),
        QStringLiteral("mouseMove(clickImgX,clickImgY);"),
    };
    const bool twice = m_clickType == hong::ImgDoubleClick;
    if (m_mouseBtn == hong::ButtonLeft)
        lines.append(twice ? QStringLiteral("mouseLeftDoubleClick(clickImgX,clickImgY);")
                           : QStringLiteral("mouseLeftClick(clickImgX,clickImgY);"));
    else if (m_mouseBtn == hong::ButtonRight)
        lines.append(twice ? QStringLiteral("mouseRightDoubleClick(clickImgX,clickImgY);")
                           : QStringLiteral("mouseRightClick(clickImgX,clickImgY);"));
    lines.append(QStringLiteral("end"));
    return lines;
}

QString ClickImgObj::title() const
{
    return QStringLiteral("点击图像");
}

QString ClickImgObj::detail() const
{
    const QString kind = m_clickType == hong::ImgDoubleClick ? QStringLiteral("双击")
                                                             : QStringLiteral("单击");
    if (m_mouseBtn == hong::ButtonLeft)
        return QStringLiteral("左键") + kind;
    if (m_mouseBtn == hong::ButtonRight)
        return QStringLiteral("右键") + kind;
    return QString();
}

void ClickImgObj::setImgName(const QString& name)
{
    m_imgName = name;
    setAttribute(QStringLiteral("imgName"), name);
}

void ClickImgObj::setMatchRate(int percent)
{
    m_matchRate = percent;
    setAttribute(QStringLiteral("matchRate"), percent);
}

void ClickImgObj::setMouseBtn(int button)
{
    m_mouseBtn = button;
    setAttribute(QStringLiteral("mouseBtn"), button);
}

void ClickImgObj::setClickType(int kind)
{
    m_clickType = kind;
    setAttribute(QStringLiteral("clickType"), kind);
}

void ClickImgObj::setTimeoutSecs(int secs)
{
    m_timeoutSecs = secs;
    setAttribute(QStringLiteral("timeoutSecs"), secs);
}
