#pragma once

#include <QString>

#include <atomic>
#include <mutex>

#include <pthread.h>

struct lua_State;

// Ends a running script at its next interpreted instruction, on request from
// any thread, and costs the interpreter nothing until then.
//
// A request sends a signal to the runner's thread. Its handler, which runs on
// that thread between two instructions of whatever the thread was doing,
// installs a count hook on the state that is running and on every state that
// waits for a coroutine it resumed. From then on the hook raises an error at
// every instruction, so that plain loops, loops under pcall and loops inside
// coroutines all unwind to the runner, which recognises the stop by
// isRequested() and does not count it as a script error. Code outside the
// interpreter (an operation of the script API) finishes first; the hook fires
// at the first instruction after it returns.
class ScriptInterrupt {
public:
    ScriptInterrupt();
    ScriptInterrupt(const ScriptInterrupt&) = delete;
    ScriptInterrupt& operator=(const ScriptInterrupt&) = delete;

    // Replaces coroutine.resume and coroutine.wrap of the state by versions
    // that keep track of the coroutine that runs, so that a request reaches
    // it. Raises a Lua error when memory runs out, so call it protected.
    void installCoroutineTracking(lua_State* state);
    // On the runner's thread, once the state is ready: from now on a request
    // reaches it. A request made before takes effect at once.
    void attach(lua_State* state);
    // On the runner's thread, before the state is closed: a later request
    // only sets the flag. Serialised with request(), so that no request
    // reaches a closed state.
    void detach();

    // From any thread.
    void request();
    bool isRequested() const { return m_requested.load(); }

private:
    struct Frame {
        lua_State* state;
        Frame* outer;
    };

    static void onSignal(int);
    static void stopHook(lua_State* state, struct lua_Debug*);
    static int resume(lua_State* state);
    static int wrap(lua_State* state);
    static int callWrapped(lua_State* state);

    // Resumes co with the top nargs values of state. Leaves the results
    // (returning their number) or the error object (returning -1) on state.
    int trackedResume(lua_State* state, lua_State* co, int nargs);
    // Hooks every state of the chain of resumed coroutines.
    void hookRunningStates();

    std::mutex m_mutex;
    std::atomic<bool> m_requested{false};
    bool m_attached = false;
    pthread_t m_thread{};
    Frame m_base{nullptr, nullptr};
    std::atomic<Frame*> m_top{nullptr};
};
