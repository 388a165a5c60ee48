#pragma once

#include <QString>

// Why a name cannot be a script variable, or an empty text when it can.
// Variable names become Lua globals of the generated script, so a name must
// be a Lua identifier (letters, digits and "_", not starting with a digit),
// not a Lua keyword, and not the name of a function or library the script
// relies on (the script API, print, string, ...): a variable of such a name
// would break the script or silently replace the function.
QString variableNameProblem(const QString& name);
