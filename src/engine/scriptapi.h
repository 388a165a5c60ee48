#pragma once

#include <QString>

struct lua_State;

// Makes the script API the state's global functions, in the order of the
// registration table; imgMatch and waitingImgMatch look for their pictures
// in imageDir. Raises a Lua error when memory runs out, so call it
// protected.
void registerScriptApi(lua_State* state, const QString& imageDir);

// The names of the script API in registration order (waitingImgMatch twice).
QStringList scriptApiNames();
