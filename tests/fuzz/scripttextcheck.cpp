#include "fuzzchecks.h"

#include "engine/scriptchunk.h"

#include <lua.hpp>

#include <memory>

namespace fuzzchecks {

QString checkScriptText(const QByteArray& bytes)
{
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
    if (!state)
        return QStringLiteral("no interpreter state");
    const int status = loadScriptChunk(state.get(), bytes, "=default", false);
    if (status == LUA_OK)
        return isPrecompiledChunk(bytes) ? QStringLiteral("a precompiled chunk was loaded") : QString();
    if (!lua_isstring(state.get(), -1))
        return QStringLiteral("a refused script without a message");
    const QString message = QString::fromUtf8(lua_tostring(state.get(), -1));
    if (isPrecompiledChunk(bytes) && message != binaryChunkRefusal(QStringLiteral("default")))
        return QStringLiteral("a precompiled chunk refused with: ") + message;
    return {};
}

} // namespace fuzzchecks
