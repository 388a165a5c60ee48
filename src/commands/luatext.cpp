#include "commands/luatext.h"

#include "commands/hongcodes.h"

#include <QStringList>

QString luaStringLiteral(const QString& text)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('"');
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '"')
            literal += QLatin1String("\\\"");
        else if (u == '\\')
            literal += QLatin1String("\\\\");
        else if (u == '\n')
            literal += QLatin1String("\\n");
        else if (u == '\r')
            literal += QLatin1String("\\r");
        else if (u < 0x20 || u == 0x7F)
            // Three digits, so that a following digit cannot extend the escape.
            literal += QStringLiteral("\\%1").arg(u, 3, 10, QLatin1Char('0'));
        else
            literal += c;
    }
    literal += QLatin1Char('"');
    return literal;
}

namespace {

// A name that a script may assign as a global of its own.
bool isLuaName(const QString& name)
{
    static const QStringList reserved = {
        "and", "break", "do", "else", "elseif", "end", "false", "for", "function", "goto", "if",
        "in", "local", "nil", "not", "or", "repeat", "return", "then", "true", "until", "while",
        // A name, but the script's environment itself.
        "_ENV"};
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
        if (!letter && !(u >= '0' && u <= '9'))
            return false;
    }
    return !reserved.contains(name);
}

} // namespace

QString luaVariable(const QString& name)
{
    if (isLuaName(name))
        return name;
    return QStringLiteral("_ENV[") + luaStringLiteral(name) + ']';
}

QString luaOperator(int oper)
{
    switch (oper) {
    case hong::OperGreater:
        return QStringLiteral(">");
    case hong::OperGreaterEqual:
        return QStringLiteral(">=");
    case hong::OperLess:
        return QStringLiteral("<");
    case hong::OperLessEqual:
        return QStringLiteral("<=");
    case hong::OperNotEqual:
        return QStringLiteral("~=");
    default:
        return QStringLiteral("==");
    }
}

QString luaNumber(int value)
{
    return QString::number(value, 10);
}
