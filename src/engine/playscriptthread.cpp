#include "engine/playscriptthread.h"

#include "context/scriptpaths.h"
#include "engine/scriptapi.h"
#include "engine/scriptchunk.h"
#include "engine/scriptsandbox.h"
#include "input/heldinput.h"
#include "platform/platform.h"

#include <lua.hpp>

#include <QDebug>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A stop during the pause between runs ends it within this time.
constexpr qint64 kPauseSliceMs = 100;

struct OpenArgs {
    ScriptInterrupt* interrupt;
    const QString* imageDir;
    bool restricted;
    const QString* whyRestricted;
};

// os.exit would end the program with exit() from the runner thread: static
// destructors would run under the threads still using what they destroy,
// and nothing would lift what the scripts hold down, which the X server
// keeps down after its client has gone. The replacement takes the same
// status argument, lets go of the held input, flushes the output and ends
// the process at once.
int exitReleasingInput(lua_State* state)
{
    int status = EXIT_SUCCESS;
    if (lua_isboolean(state, 1))
        status = lua_toboolean(state, 1) ? EXIT_SUCCESS : EXIT_FAILURE;
    else
        status = int(luaL_optinteger(state, 1, EXIT_SUCCESS));
    HeldInput::releaseAllThreads();
    std::fflush(nullptr);
    std::_Exit(status);
}

void guardExit(lua_State* state)
{
    lua_getglobal(state, "os");
    lua_pushcfunction(state, exitReleasingInput);
    lua_setfield(state, -2, "exit");
    lua_pop(state, 1);
}

// Runs protected: opening the libraries and registering may run out of
// memory, which Lua reports by an error.
int openLibrariesAndApi(lua_State* state)
{
    const auto* args = static_cast<const OpenArgs*>(lua_touserdata(state, 1));
    if (args->restricted) {
        openRestrictedLibraries(state, *args->whyRestricted);
    } else {
        luaL_openlibs(state);
        guardExit(state);
    }
    registerScriptApi(state, *args->imageDir);
    args->interrupt->installCoroutineTracking(state);
    return 0;
}

// The error object as text, without calling into scripts (a __tostring
// metamethod could raise outside any protected call).
QString errorText(lua_State* state)
{
    const int type = lua_type(state, -1);
    if (type == LUA_TSTRING || type == LUA_TNUMBER)
        return QString::fromUtf8(lua_tostring(state, -1));
    return QStringLiteral("(error object is a %1 value)").arg(QString::fromLatin1(luaL_typename(state, -1)));
}

} // namespace

PlayScriptThread::PlayScriptThread(const QString& scriptPath, const QString& scriptName, int exeTimes,
                                   int exeSplitSec, QObject* parent)
    : QThread(parent)
    , m_scriptPath(scriptPath)
    , m_scriptName(scriptName)
    , m_exeTimes(exeTimes)
    , m_exeSplitSec(exeSplitSec)
    , m_imageDir(macroImageDir(scriptName))
{
}

PlayScriptThread::~PlayScriptThread() = default;

void PlayScriptThread::setImageDir(const QString& dir)
{
    m_imageDir = dir;
}

void PlayScriptThread::setAllowBinary(bool allow)
{
    m_allowBinary = allow;
}

void PlayScriptThread::setRunContext(const RunContext& context)
{
    m_context = context;
}

void PlayScriptThread::setRestricted(bool restricted, const QString& why)
{
    m_restricted = restricted;
    m_whyRestricted = why;
}

void PlayScriptThread::stop()
{
    m_interrupt.request();
    qDebug() << "lua_isStopScript end=========================";
}

bool PlayScriptThread::openState(lua_State* state)
{
    OpenArgs args{&m_interrupt, &m_imageDir, m_restricted, &m_whyRestricted};
    lua_pushcfunction(state, &openLibrariesAndApi);
    lua_pushlightuserdata(state, &args);
    if (lua_pcall(state, 1, 0, 0) == LUA_OK)
        return true;
    reportUnstartable(errorText(state));
    return false;
}

void PlayScriptThread::reportUnstartable(const QString& why)
{
    const QString message = QStringLiteral("the script interpreter could not be prepared: ") + why;
    qWarning().noquote() << message;
    ++m_failedRuns;
    emit scriptError(1, message);
}

void PlayScriptThread::run()
{
    qDebug() << "script execute start";
    const RunContextScope context(m_context);
    lua_State* state = luaL_newstate();
    if (!state) {
        reportUnstartable(QStringLiteral("not enough memory"));
    } else {
        if (openState(state)) {
            m_interrupt.attach(state);
            for (int i = 0; i < m_exeTimes && !isStopped(); ++i) {
                runOnce(state, i);
                if (i != m_exeTimes - 1)
                    pauseBetweenRuns();
            }
            m_interrupt.detach();
            // Finalisers run while closing; they are not part of a stopped script.
            lua_sethook(state, nullptr, 0, 0);
        }
        lua_close(state);
    }
    qDebug() << "script execute end";
    if (!isStopped())
        emit runingOver();
}

void PlayScriptThread::runOnce(lua_State* state, int index)
{
    int status = loadScriptFile(state, m_scriptPath, m_allowBinary);
    if (status == LUA_OK)
        status = lua_pcall(state, 0, LUA_MULTRET, 0);
    // A stop unwinds the script by an error of its own; it is not a failure.
    const bool failed = status != LUA_OK && !isStopped();
    qDebug() << "return result:" << failed;
    HeldInput::releaseCurrentThread();
    if (failed) {
        const QString message = errorText(state);
        qDebug().noquote() << "error msg:" << message;
        ++m_failedRuns;
        emit scriptError(index + 1, message);
    }
    lua_settop(state, 0);
}

void PlayScriptThread::pauseBetweenRuns()
{
    platform::Clock& clock = platform::current().clock();
    for (qint64 left = qint64(m_exeSplitSec) * 1000; left > 0 && !isStopped(); left -= kPauseSliceMs)
        clock.sleepMs(std::min(left, kPauseSliceMs));
}
