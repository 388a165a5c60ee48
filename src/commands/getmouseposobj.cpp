#include "commands/getmouseposobj.h"

#include "commands/commandstate.h"
#include "commands/hongcodes.h"
#include "commands/luatext.h"

GetMousePosObj::GetMousePosObj(QObject* parent)
    : HongObj(hong::GetMousePos, parent)
{
}

QStringList GetMousePosObj::luaLines() const
{
    return {luaVariable(m_varX) + ',' + luaVariable(m_varY) + QStringLiteral(" = getMousePos();")};
}

QString GetMousePosObj::title() const
{
    return QStringLiteral("获取鼠标当前位置");
}

QString GetMousePosObj::detail() const
{
    return QStringLiteral("保存在变量：") + m_varX + QStringLiteral("，") + m_varY;
}

void GetMousePosObj::releaseVariables()
{
    releaseVariable(m_varX);
    releaseVariable(m_varY);
}

void GetMousePosObj::setVarX(const QString& name)
{
    m_varX = name;
    setAttribute(QStringLiteral("varX"), name);
}

void GetMousePosObj::setVarY(const QString& name)
{
    m_varY = name;
    setAttribute(QStringLiteral("varY"), name);
}
