#include "commands/msgboxobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

MsgBoxObj::MsgBoxObj(QObject* parent)
    : HongObj(hong::MsgBox, parent)
{
}

QStringList MsgBoxObj::luaLines() const
{
    return {QStringLiteral("showMsgBox(") + luaStringLiteral(m_msgBoxText) + QStringLiteral(");")};
}

QString MsgBoxObj::title() const
{
    return QStringLiteral("弹出消息框");
}

QString MsgBoxObj::detail() const
{
    return m_msgBoxText;
}

void MsgBoxObj::setMsgBoxText(const QString& text)
{
    m_msgBoxText = text;
    setAttribute(QStringLiteral("msgBoxText"), text);
}
