#include "engine/scriptsandbox.h"

#include <lua.hpp>

namespace {

const char* const kWhyKey = "tarnwick.whyRestricted";
// The name refused, then why.
const char* const kRefusalFormat = "%s is not available to this script: %s";

// Loading code (even text) and reaching files, programs, the environment or
// the process belong to trusted scripts only.
const char* const kRefusedBase[] = {"load", "loadfile", "dofile", "require"};
const char* const kRefusedOs[][2] = {
    {"execute", "os.execute"}, {"remove", "os.remove"},   {"rename", "os.rename"},       {"getenv", "os.getenv"},
    {"tmpname", "os.tmpname"}, {"exit", "os.exit"},       {"setlocale", "os.setlocale"},
};
const char* const kRefusedLibraries[] = {"io", "debug", "package"};

// The error of a refused name, with the script's position, so that the
// message says where the script tried. No C++ object may live here: the
// error unwinds past every destructor.
int raiseRefusal(lua_State* state, const char* name)
{
    lua_getfield(state, LUA_REGISTRYINDEX, kWhyKey);
    const char* why = lua_tostring(state, -1);
    luaL_where(state, 1);
    lua_pushfstring(state, kRefusalFormat, name, why);
    lua_concat(state, 2);
    return lua_error(state);
}

// A refused function: its name is its upvalue.
int refusedFunction(lua_State* state)
{
    return raiseRefusal(state, lua_tostring(state, lua_upvalueindex(1)));
}

// __index of a refused library: upvalue 1 is the library's name.
int refusedLibraryIndex(lua_State* state)
{
    const char* library = lua_tostring(state, lua_upvalueindex(1));
    if (lua_type(state, 2) == LUA_TSTRING)
        lua_pushfstring(state, "%s.%s", library, lua_tostring(state, 2));
    else
        lua_pushstring(state, library);
    return raiseRefusal(state, lua_tostring(state, -1));
}

// Counting memory is harmless; stopping, tuning or running the collector
// from a script is not the script's business.
int countingCollectGarbage(lua_State* state)
{
    const char* option = luaL_optstring(state, 1, "collect");
    if (qstrcmp(option, "count") != 0) {
        lua_pushfstring(state, "collectgarbage(\"%s\")", option);
        return raiseRefusal(state, lua_tostring(state, -1));
    }
    const int kilobytes = lua_gc(state, LUA_GCCOUNT);
    const int bytes = lua_gc(state, LUA_GCCOUNTB);
    lua_pushnumber(state, lua_Number(kilobytes) + lua_Number(bytes) / 1024);
    return 1;
}

// Sets field name of the table on top to a refused function called fullName.
void refuseField(lua_State* state, const char* name, const char* fullName)
{
    lua_pushstring(state, fullName);
    lua_pushcclosure(state, &refusedFunction, 1);
    lua_setfield(state, -2, name);
}

void openLibrary(lua_State* state, const char* name, lua_CFunction open)
{
    luaL_requiref(state, name, open, 1);
    lua_pop(state, 1);
}

void refuseLibrary(lua_State* state, const char* name)
{
    lua_newtable(state);
    lua_newtable(state);
    lua_pushstring(state, name);
    lua_pushcclosure(state, &refusedLibraryIndex, 1);
    lua_setfield(state, -2, "__index");
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__newindex");
    lua_pushstring(state, "restricted");
    lua_setfield(state, -2, "__metatable");
    lua_setmetatable(state, -2);
    lua_setglobal(state, name);
}

} // namespace

QString restrictedCallText(const QString& name, const QString& why)
{
    return QString::asprintf(kRefusalFormat, name.toUtf8().constData(), why.toUtf8().constData());
}

void openRestrictedLibraries(lua_State* state, const QString& why)
{
    lua_pushstring(state, why.toUtf8().constData());
    lua_setfield(state, LUA_REGISTRYINDEX, kWhyKey);

    openLibrary(state, LUA_GNAME, &luaopen_base);
    openLibrary(state, LUA_COLIBNAME, &luaopen_coroutine);
    openLibrary(state, LUA_TABLIBNAME, &luaopen_table);
    openLibrary(state, LUA_STRLIBNAME, &luaopen_string);
    openLibrary(state, LUA_MATHLIBNAME, &luaopen_math);
    openLibrary(state, LUA_UTF8LIBNAME, &luaopen_utf8);
    openLibrary(state, LUA_OSLIBNAME, &luaopen_os);

    lua_pushglobaltable(state);
    for (const char* name : kRefusedBase)
        refuseField(state, name, name);
    lua_pushcfunction(state, &countingCollectGarbage);
    lua_setfield(state, -2, "collectgarbage");
    lua_pop(state, 1);

    lua_getglobal(state, LUA_OSLIBNAME);
    for (const auto& name : kRefusedOs)
        refuseField(state, name[0], name[1]);
    lua_pop(state, 1);

    // The same table is the string metatable's __index.
    lua_getglobal(state, LUA_STRLIBNAME);
    refuseField(state, "dump", "string.dump");
    lua_pop(state, 1);

    for (const char* name : kRefusedLibraries)
        refuseLibrary(state, name);
}
