#include "commands/imgresultobj.h"

#include "commands/commandstate.h"
#include "commands/luatext.h"

ImgResultObj::ImgResultObj(int action, QObject* parent)
    : HongObj(action, parent)
{
}

QString ImgResultObj::assignmentLine(const QString& function, const QString& arguments) const
{
    return luaVariable(m_varX) + ',' + luaVariable(m_varY) + ',' + luaVariable(m_varMatchRate)
        + QStringLiteral(" = ") + function + '(' + luaStringLiteral(m_imgName) + ',' + arguments + QStringLiteral(");");
}

QString ImgResultObj::detail() const
{
    return QStringLiteral("保存至变量：") + m_varX + QStringLiteral("，") + m_varY
        + QStringLiteral("，") + m_varMatchRate;
}

void ImgResultObj::releaseVariables()
{
    releaseVariable(m_varX);
    releaseVariable(m_varY);
    releaseVariable(m_varMatchRate);
}

void ImgResultObj::setImgName(const QString& name)
{
    m_imgName = name;
    setAttribute(QStringLiteral("imgName"), name);
}

void ImgResultObj::setVarX(const QString& name)
{
    m_varX = name;
    setAttribute(QStringLiteral("varX"), name);
}

void ImgResultObj::setVarY(const QString& name)
{
    m_varY = name;
    setAttribute(QStringLiteral("varY"), name);
}

void ImgResultObj::setVarMatchRate(const QString& name)
{
    m_varMatchRate = name;
    setAttribute(QStringLiteral("varMatchRate"), name);
}
