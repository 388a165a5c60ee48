#pragma once

#include "engine/scriptinterrupt.h"
#include "targeting/runcontext.h"

#include <QString>
#include <QThread>

#include <atomic>

struct lua_State;

// Runs one Lua script file on a thread of its own: one interpreter state
// with the standard libraries (or the restricted ones) and the script API, the file loaded afresh and
// run exeTimes times with exeSplitSec seconds between runs. Globals live from
// one run to the next within the execution. A failed run (load or runtime
// error) is logged and reported by scriptError(); the next run follows.
// Whatever ends a run releases the keys and buttons it left pressed.
//
// A runner executes once. The owner starts it, connects runingOver() to its
// own slot and finished() to deleteLater().
class PlayScriptThread : public QThread {
    Q_OBJECT
public:
    PlayScriptThread(const QString& scriptPath, const QString& scriptName, int exeTimes = 1,
                     int exeSplitSec = 0, QObject* parent = nullptr);
    ~PlayScriptThread() override;

    QString scriptPath() const { return m_scriptPath; }
    // The script's folder name.
    QString scriptName() const { return m_scriptName; }
    int exeTimes() const { return m_exeTimes; }
    int exeSplitSec() const { return m_exeSplitSec; }

    // Where imgMatch and waitingImgMatch find their pictures: the script's
    // image folder unless set otherwise before start().
    QString imageDir() const { return m_imageDir; }
    void setImageDir(const QString& dir);

    // Scripts are loaded as text; precompiled chunks only when allowed
    // before start() (see scriptchunk.h).
    bool allowsBinary() const { return m_allowBinary; }
    void setAllowBinary(bool allow);

    // Whole screen or a target window, for this run alone. Set before start().
    const RunContext& runContext() const { return m_context; }
    void setRunContext(const RunContext& context);

    // A restricted script gets only what cannot reach outside it (see
    // scriptsandbox.h); why ends the error of what it may not use: why it
    // runs restricted and how to lift that. Set before start().
    bool isRestricted() const { return m_restricted; }
    void setRestricted(bool restricted, const QString& why);

    // From any thread: ends the script at its next interpreted instruction
    // (an operation of the script API that is running finishes first) and
    // skips the remaining runs and pauses. A stopped runner does not emit
    // runingOver(). A stop before the start means no run at all.
    void stop();
    bool isStopped() const { return m_interrupt.isRequested(); }

    // Runs that failed so far.
    int failedRuns() const { return m_failedRuns.load(); }

signals:
    // The execution ended by itself, whether or not runs failed.
    void runingOver();
    // Run number run (from 1) failed with the interpreter's message.
    void scriptError(int run, const QString& message);

protected:
    void run() override;

private:
    bool openState(lua_State* state);
    // No run could take place; reported as a failure of the first.
    void reportUnstartable(const QString& why);
    void runOnce(lua_State* state, int index);
    void pauseBetweenRuns();

    const QString m_scriptPath;
    const QString m_scriptName;
    const int m_exeTimes;
    const int m_exeSplitSec;
    QString m_imageDir;
    bool m_allowBinary = false;
    RunContext m_context;
    bool m_restricted = false;
    QString m_whyRestricted;
    ScriptInterrupt m_interrupt;
    std::atomic<int> m_failedRuns{0};
};
