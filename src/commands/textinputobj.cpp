#include "commands/textinputobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

TextInputObj::TextInputObj(QObject* parent)
    : HongObj(hong::TextInput, parent)
{
}

QStringList TextInputObj::luaLines() const
{
    return {QStringLiteral("sayString(") + luaStringLiteral(m_inputText) + QStringLiteral(");")};
}

QString TextInputObj::title() const
{
    return QStringLiteral("文本输入");
}

QString TextInputObj::detail() const
{
    return m_inputText;
}

void TextInputObj::setInputText(const QString& text)
{
    m_inputText = text;
    setAttribute(QStringLiteral("inputText"), text);
}
