#include "engine/scriptchunk.h"

#include <lua.hpp>

#include <QFile>

namespace {

// Where the chunk itself begins: after a byte-order mark and a "#" line. The
// line end of the "#" line is kept so that line numbers stay those of the
// file, unless a precompiled chunk follows it.
int chunkStart(const QByteArray& bytes)
{
    int start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (start < bytes.size() && bytes.at(start) == '#') {
        const int lineEnd = bytes.indexOf('\n', start);
        start = lineEnd < 0 ? bytes.size() : lineEnd;
        if (start + 1 < bytes.size() && bytes.at(start + 1) == LUA_SIGNATURE[0])
            ++start;
    }
    return start;
}

} // namespace

bool isPrecompiledChunk(const QByteArray& bytes)
{
    const int start = chunkStart(bytes);
    return start < bytes.size() && bytes.at(start) == LUA_SIGNATURE[0];
}

QString binaryChunkRefusal(const QString& chunkName)
{
    return QStringLiteral("%1 is a precompiled Lua chunk, not script text; only script text is run")
        .arg(chunkName);
}

int loadScriptChunk(lua_State* state, const QByteArray& bytes, const QByteArray& chunkName, bool allowBinary)
{
    if (!allowBinary && isPrecompiledChunk(bytes)) {
        const QByteArray name = chunkName.startsWith('@') || chunkName.startsWith('=') ? chunkName.mid(1) : chunkName;
        lua_pushstring(state, binaryChunkRefusal(QString::fromUtf8(name)).toUtf8().constData());
        return LUA_ERRSYNTAX;
    }
    const int start = chunkStart(bytes);
    return luaL_loadbufferx(state, bytes.constData() + start, size_t(bytes.size() - start), chunkName.constData(),
                            allowBinary ? "bt" : "t");
}

int loadScriptFile(lua_State* state, const QString& path, bool allowBinary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        lua_pushstring(state, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()).toUtf8().constData());
        return LUA_ERRFILE;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        lua_pushstring(state, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toUtf8().constData());
        return LUA_ERRFILE;
    }
    return loadScriptChunk(state, bytes, '@' + path.toUtf8(), allowBinary);
}
