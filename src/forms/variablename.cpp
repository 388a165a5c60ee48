#include "forms/variablename.h"

#include "engine/scriptapi.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QStringList& luaKeywords()
{
    static const QStringList keywords = {"and",  "break", "do",   "else", "elseif", "end",   "false", "for",
                                         "function", "goto", "if", "in", "local",  "nil",   "not",   "or",
                                         "repeat", "return", "then", "true", "until", "while"};
    return keywords;
}

// The globals of Lua's standard libraries, which the runner opens.
const QStringList& luaGlobals()
{
    static const QStringList globals = {
        "_G",       "_VERSION", "assert",   "collectgarbage", "coroutine", "debug",  "dofile",
        "error",    "getmetatable", "io",   "ipairs",         "load",      "loadfile", "math",
        "next",     "os",       "package",  "pairs",          "pcall",     "print",  "rawequal",
        "rawget",   "rawlen",   "rawset",   "require",        "select",    "setmetatable", "string",
        "table",    "tonumber", "tostring", "type",           "utf8",      "warn",   "xpcall"};
    return globals;
}

} // namespace

QString variableNameProblem(const QString& name)
{
    static const QRegularExpression identifier("^[A-Za-z_][A-Za-z0-9_]*$");
    if (!identifier.match(name).hasMatch())
        return QStringLiteral("变量名：%1 不可用，变量名只能由英文字母、数字和下划线组成，且不能以数字开头").arg(name);
    if (luaKeywords().contains(name))
        return QStringLiteral("变量名：%1 是脚本语言的关键字，请换一个名字").arg(name);
    if (luaGlobals().contains(name) || scriptApiNames().contains(name))
        return QStringLiteral("变量名：%1 是脚本函数的名字，请换一个名字").arg(name);
    return QString();
}
