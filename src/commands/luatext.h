#pragma once

#include <QString>

// Pieces of Lua text shared by the commands' code generation.

// A Lua string literal holding text exactly. Text without a double quote, a
// backslash or a control character is only put between double quotes, so
// scripts keep their established form; otherwise those characters are
// escaped, so that user text can neither break the script nor inject code.
QString luaStringLiteral(const QString& text);

// A script variable (a global) as Lua text: the name itself when it is a Lua
// name, otherwise the same global reached as _ENV["..."], so that a name read
// from a stored tree can neither break the script nor inject code.
QString luaVariable(const QString& name);

// The Lua comparison of a condition operator code ("==" for unknown codes).
QString luaOperator(int oper);

// Decimal text of an integer, with a leading "-" when negative.
QString luaNumber(int value);
