#include "commands/mousewheelscrollobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

MouseWheelScrollObj::MouseWheelScrollObj(QObject* parent)
    : HongObj(hong::MouseWheelScroll, parent)
{
}

// The script function takes 1 for up and 0 for down.
QStringList MouseWheelScrollObj::luaLines() const
{
    const int up = m_scrollDirection == hong::WheelUp ? 1 : 0;
    return {QStringLiteral("mouseWheelScroll(") + luaNumber(up) + ',' + luaNumber(m_scrollStep) + ')'};
}

QString MouseWheelScrollObj::title() const
{
    return QStringLiteral("滚轮滚动");
}

QString MouseWheelScrollObj::detail() const
{
    QString text = QStringLiteral("滚轮滚动，方向：");
    if (m_scrollDirection == hong::WheelUp)
        text += QStringLiteral("向上");
    else if (m_scrollDirection == hong::WheelDown)
        text += QStringLiteral("向下");
    return text;
}

void MouseWheelScrollObj::setScrollDirection(int direction)
{
    m_scrollDirection = direction;
    setAttribute(QStringLiteral("scrollDirection"), direction);
}

void MouseWheelScrollObj::setScrollStep(int notches)
{
    m_scrollStep = notches;
    setAttribute(QStringLiteral("scrollStep"), notches);
}
