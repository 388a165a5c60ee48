#pragma once

#include <lua.hpp>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

// Script functions made from plain C++ operations. bound<&op>() is a Lua C
// function that converts the script's arguments to op's parameter types,
// reading them from the last to the first, calls op with them in order, and
// returns nothing to the script.
//
//  - int: luaL_checkinteger, saturated to 32 bits (2^32 + 100 is the largest
//    int, never 100, so that a coordinate out of range is clamped to the
//    screen, not wrapped onto it). 3.0 is accepted; 3.5 raises
//    "number has no integer representation"; a missing or non-numeric value
//    raises the interpreter's "bad argument" error.
//  - QByteArray: the bytes of a string, a number in its string form, an empty
//    text for anything else.
//
// An operation may return a QString: a non-empty one is an error, raised in
// the script with the caller's position in front, as is the text of an
// exception that escapes the operation.
//
// Lua raises errors by a long jump, which skips C++ destructors. So the
// arguments are first read into plain values (a text stays a pointer into
// the Lua string, which the stack keeps alive), the C++ objects live only
// inside the call, and the error is raised after they are gone.
namespace luabinding {

// A script's text argument, as bytes that the Lua stack keeps alive.
struct TextArg {
    const char* data = nullptr;
    size_t size = 0;
};

template <typename T>
struct Arg;

template <>
struct Arg<int> {
    using Raw = int;
    static Raw read(lua_State* state, int index)
    {
        const lua_Integer value = luaL_checkinteger(state, index);
        return static_cast<int>(std::clamp<lua_Integer>(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    static int convert(Raw raw) { return raw; }
};

template <>
struct Arg<QByteArray> {
    using Raw = TextArg;
    static Raw read(lua_State* state, int index)
    {
        const int type = lua_type(state, index);
        if (type != LUA_TSTRING && type != LUA_TNUMBER)
            return TextArg{};
        TextArg text;
        text.data = lua_tolstring(state, index, &text.size);
        return text;
    }
    static QByteArray convert(Raw raw) { return QByteArray(raw.data, int(raw.size)); }
};

// Room for an error text that must outlive the C++ objects of a call.
using ErrorText = char[512];

template <typename F>
struct Invoker;

template <typename R, typename... A>
struct Invoker<R (*)(A...)> {
    using Params = std::tuple<std::decay_t<A>...>;
    using Raws = std::tuple<typename Arg<std::decay_t<A>>::Raw...>;
    static_assert(std::is_trivially_destructible<Raws>::value, "raw arguments must survive a long jump");

    template <size_t... I>
    static void readLastToFirst([[maybe_unused]] lua_State* state, Raws& raws, std::index_sequence<I...>)
    {
        constexpr size_t n = sizeof...(I);
        ((std::get<n - 1 - I>(raws) = Arg<std::tuple_element_t<n - 1 - I, Params>>::read(state, int(n - I))), ...);
    }

    // False when the operation failed, with the reason in error.
    template <R (*Fn)(A...), size_t... I>
    static bool invoke(const Raws& raws, ErrorText& error, std::index_sequence<I...>)
    {
        try {
            if constexpr (std::is_void<R>::value) {
                Fn(Arg<std::tuple_element_t<I, Params>>::convert(std::get<I>(raws))...);
            } else {
                static_assert(std::is_same<R, QString>::value, "an operation returns nothing or an error text");
                const QString failure = Fn(Arg<std::tuple_element_t<I, Params>>::convert(std::get<I>(raws))...);
                if (!failure.isEmpty()) {
                    std::snprintf(error, sizeof error, "%s", failure.toUtf8().constData());
                    return false;
                }
            }
            return true;
        } catch (const std::exception& e) {
            std::snprintf(error, sizeof error, "%s", e.what());
        } catch (...) {
            std::snprintf(error, sizeof error, "unknown error");
        }
        return false;
    }

    template <R (*Fn)(A...)>
    static int call(lua_State* state)
    {
        Raws raws;
        readLastToFirst(state, raws, std::index_sequence_for<A...>());
        ErrorText error;
        if (!invoke<Fn>(raws, error, std::index_sequence_for<A...>()))
            return luaL_error(state, "%s", error);
        return 0;
    }
};

template <auto Fn>
int boundCall(lua_State* state)
{
    return Invoker<decltype(Fn)>::template call<Fn>(state);
}

template <auto Fn>
constexpr lua_CFunction bound()
{
    return &boundCall<Fn>;
}

} // namespace luabinding
