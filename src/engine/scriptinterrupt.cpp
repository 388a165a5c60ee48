#include "engine/scriptinterrupt.h"

#include <lua.hpp>

#include <QDebug>

#include <cerrno>
#include <csignal>

namespace {

static_assert(std::atomic<void*>::is_always_lock_free, "the signal handler reads atomics");

// The interrupt attached on this thread. Written by the thread itself and
// read by the signal handler that interrupts it, so it is never shared.
thread_local std::atomic<ScriptInterrupt*> t_attached{nullptr};

// The error that unwinds a stopped script; the runner does not report it.
const char* const kStopMessage = "script stopped";

// A real-time signal that nothing else in the program uses.
int stopSignal()
{
    return SIGRTMIN + 4;
}

} // namespace

ScriptInterrupt::ScriptInterrupt()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action = {};
        action.sa_handler = &ScriptInterrupt::onSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        if (sigaction(stopSignal(), &action, nullptr) != 0)
            qCritical() << "cannot install the script stop signal handler; stopping scripts will not work";
    });
}

void ScriptInterrupt::installCoroutineTracking(lua_State* state)
{
    lua_getglobal(state, "coroutine");
    if (lua_istable(state, -1)) {
        lua_pushlightuserdata(state, this);
        lua_pushcclosure(state, &ScriptInterrupt::resume, 1);
        lua_setfield(state, -2, "resume");
        lua_pushlightuserdata(state, this);
        lua_pushcclosure(state, &ScriptInterrupt::wrap, 1);
        lua_setfield(state, -2, "wrap");
    }
    lua_pop(state, 1);
}

void ScriptInterrupt::attach(lua_State* state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_base = Frame{state, nullptr};
    m_top.store(&m_base);
    m_thread = pthread_self();
    t_attached.store(this);
    m_attached = true;
    if (m_requested.load())
        hookRunningStates();
}

void ScriptInterrupt::detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_attached = false;
    t_attached.store(nullptr);
    m_top.store(nullptr);
}

void ScriptInterrupt::request()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requested.store(true);
    if (m_attached) {
        const int error = pthread_kill(m_thread, stopSignal());
        if (error != 0)
            qCritical() << "cannot signal the script thread:" << error;
    }
}

void ScriptInterrupt::onSignal(int)
{
    const int savedErrno = errno;
    ScriptInterrupt* self = t_attached.load();
    if (self && self->m_requested.load())
        self->hookRunningStates();
    errno = savedErrno;
}

void ScriptInterrupt::hookRunningStates()
{
    for (Frame* frame = m_top.load(); frame; frame = frame->outer)
        lua_sethook(frame->state, &ScriptInterrupt::stopHook, LUA_MASKCOUNT, 1);
}

void ScriptInterrupt::stopHook(lua_State* state, lua_Debug*)
{
    ScriptInterrupt* self = t_attached.load();
    if (!self || !self->m_requested.load())
        return;
    lua_pushstring(state, kStopMessage);
    lua_error(state);
}

int ScriptInterrupt::trackedResume(lua_State* state, lua_State* co, int nargs)
{
    if (!lua_checkstack(co, nargs)) {
        lua_pop(state, nargs);
        lua_pushliteral(state, "too many arguments to resume");
        return -1;
    }
    lua_xmove(state, co, nargs);
    Frame frame{co, m_top.load()};
    m_top.store(&frame);
    // A coroutine made before the request and resumed after it carries no
    // hook of its own yet; one made after inherits it.
    if (m_requested.load())
        lua_sethook(co, &ScriptInterrupt::stopHook, LUA_MASKCOUNT, 1);
    int resultCount = 0;
    const int status = lua_resume(co, state, nargs, &resultCount);
    m_top.store(frame.outer);
    if (status != LUA_OK && status != LUA_YIELD) {
        lua_xmove(co, state, 1);
        return -1;
    }
    if (!lua_checkstack(state, resultCount + 1)) {
        lua_pop(co, resultCount);
        lua_pushliteral(state, "too many results to resume");
        return -1;
    }
    lua_xmove(co, state, resultCount);
    return resultCount;
}

int ScriptInterrupt::resume(lua_State* state)
{
    auto* self = static_cast<ScriptInterrupt*>(lua_touserdata(state, lua_upvalueindex(1)));
    luaL_checktype(state, 1, LUA_TTHREAD);
    lua_State* co = lua_tothread(state, 1);
    const int count = self->trackedResume(state, co, lua_gettop(state) - 1);
    lua_pushboolean(state, count >= 0);
    lua_insert(state, count >= 0 ? -(count + 1) : -2);
    return count >= 0 ? count + 1 : 2;
}

int ScriptInterrupt::wrap(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TFUNCTION);
    lua_State* co = lua_newthread(state);
    lua_pushvalue(state, 1);
    lua_xmove(state, co, 1);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushcclosure(state, &ScriptInterrupt::callWrapped, 2);
    return 1;
}

int ScriptInterrupt::callWrapped(lua_State* state)
{
    lua_State* co = lua_tothread(state, lua_upvalueindex(1));
    auto* self = static_cast<ScriptInterrupt*>(lua_touserdata(state, lua_upvalueindex(2)));
    const int count = self->trackedResume(state, co, lua_gettop(state));
    if (count >= 0)
        return count;
    // A coroutine that failed is closed (its pending to-be-closed variables
    // run) and its error goes on to the caller, with the caller's position
    // in front of a text message.
    const int status = lua_status(co);
    if (status != LUA_OK && status != LUA_YIELD && lua_resetthread(co) != LUA_OK)
        lua_xmove(co, state, 1);
    if (lua_type(state, -1) == LUA_TSTRING) {
        luaL_where(state, 1);
        lua_insert(state, -2);
        lua_concat(state, 2);
    }
    return lua_error(state);
}
