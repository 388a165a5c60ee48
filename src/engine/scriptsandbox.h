#pragma once

#include <QString>

struct lua_State;

// The standard libraries of a restricted script: what cannot reach outside
// the script. Lua's string (without dump), table, math, utf8 and coroutine
// libraries, the base functions without load, loadfile and dofile, os.time,
// os.clock, os.date and os.difftime, and collectgarbage("count").
//
// Nothing else is opened in the state, so there are no real globals to find
// a way back to: _G and _ENV are this environment, and the string
// metatable's __index is the string table without dump. What was left out
// is still named, so that using it fails with an error that says why: the
// functions raise when called, and io, debug and package raise when indexed.
// why ends that error: why the script runs restricted and how to lift it.
//
// Raises a Lua error when memory runs out, so call it protected.
void openRestrictedLibraries(lua_State* state, const QString& why);

// The error a restricted script gets for using name.
QString restrictedCallText(const QString& name, const QString& why);
