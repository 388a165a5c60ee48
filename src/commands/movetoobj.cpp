#include "commands/movetoobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

MoveToObj::MoveToObj(QObject* parent)
    : HongObj(hong::MoveTo, parent)
{
}

QStringList MoveToObj::luaLines() const
{
    if (m_moveToType == hong::PosFixed)
        return {QStringLiteral("mouseMoveRand(") + luaNumber(m_x) + ',' + luaNumber(m_y) + ','
                + luaNumber(m_offsetX) + ',' + luaNumber(m_offsetY) + ')'};
    if (m_moveToType == hong::PosVariables)
        return {QStringLiteral("mouseMove(") + luaVariable(m_varX) + ',' + luaVariable(m_varY) + ')'};
    return {QString()};
}

QString MoveToObj::title() const
{
    return QStringLiteral("鼠标移动到");
}

QString MoveToObj::detail() const
{
    if (m_moveToType == hong::PosFixed)
        return QStringLiteral("( ") + QString::number(m_x) + QStringLiteral(" , ")
            + QString::number(m_y) + QStringLiteral(" )");
    if (m_moveToType == hong::PosVariables)
        return QStringLiteral("( x变量：") + m_varX + QStringLiteral(" , y变量：") + m_varY
            + QStringLiteral(" )");
    return QString();
}

void MoveToObj::setX(int x)
{
    m_x = x;
    setAttribute(QStringLiteral("x"), x);
}

void MoveToObj::setY(int y)
{
    m_y = y;
    setAttribute(QStringLiteral("y"), y);
}

void MoveToObj::setMoveToType(int type)
{
    m_moveToType = type;
    setAttribute(QStringLiteral("moveToType"), type);
}

void MoveToObj::setOffsetX(int offset)
{
    m_offsetX = offset;
    setAttribute(QStringLiteral("offsetX"), offset);
}

void MoveToObj::setOffsetY(int offset)
{
    m_offsetY = offset;
    setAttribute(QStringLiteral("offsetY"), offset);
}

void MoveToObj::setVarX(const QString& name)
{
    m_varX = name;
    setAttribute(QStringLiteral("varX"), name);
}

void MoveToObj::setVarY(const QString& name)
{
    m_varY = name;
    setAttribute(QStringLiteral("varY"), name);
}
