#pragma once

#include <QByteArray>
#include <QString>

struct lua_State;

// How the runner turns a script into a Lua function.
//
// Lua does not verify precompiled chunks: a crafted one can corrupt the
// interpreter's memory. Scripts are therefore loaded as text only, unless the
// caller allows precompiled chunks explicitly (tarnwick-run --allow-binary,
// for people who compile their own scripts).

// Whether bytes hold a precompiled chunk (after an optional "#" line).
bool isPrecompiledChunk(const QByteArray& bytes);

// The message that refuses a precompiled chunk at chunkName.
QString binaryChunkRefusal(const QString& chunkName);

// Loads bytes as the chunk named chunkName ("@path" names a file in error
// messages). A UTF-8 byte-order mark and a first line starting with "#" (a
// "#!" line) are skipped, as the stand-alone interpreter does, keeping the
// line numbers. Returns a Lua status: LUA_OK with the function pushed, or an
// error status with the message pushed.
int loadScriptChunk(lua_State* state, const QByteArray& bytes, const QByteArray& chunkName, bool allowBinary);

// The same for the file at path, read whole.
int loadScriptFile(lua_State* state, const QString& path, bool allowBinary);
