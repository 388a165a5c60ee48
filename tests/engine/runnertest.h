#pragma once

#include "engine/playscriptthread.h"
#include "enginetest.h"
#include "support/waits.h"

#include <QSignalSpy>

#include <algorithm>

// Runs scripts with PlayScriptThread on the simulated desktop.
class RunnerTest : public EngineTest {
protected:
    struct Execution {
        bool finished = false;
        int runingOver = 0;
        QStringList errors; // messages of scriptError(), in order
        QList<int> failedRunNumbers;
    };

    // Writes the script under the given name in a script folder of its own.
    QString writeScript(const QByteArray& text, const QString& name = "script.lua")
    {
        return writeFile(name, text);
    }

    // Starts the runner (unless told to start it elsewhere) and waits for its
    // thread to end.
    static Execution finish(PlayScriptThread& runner, const std::function<void()>& whileRunning = {})
    {
        QSignalSpy over(&runner, &PlayScriptThread::runingOver);
        QSignalSpy errors(&runner, &PlayScriptThread::scriptError);
        runner.start();
        if (whileRunning)
            whileRunning();
        Execution e;
        e.finished = runner.wait(testsupport::kWaitMs);
        e.runingOver = over.count();
        for (const QList<QVariant>& args : errors) {
            e.failedRunNumbers << args.at(0).toInt();
            e.errors << args.at(1).toString();
        }
        return e;
    }

    Execution runScript(const QByteArray& text, int exeTimes = 1, int exeSplitSec = 0)
    {
        PlayScriptThread runner(writeScript(text), "script", exeTimes, exeSplitSec);
        return finish(runner);
    }

    bool pressed(int vk) { const auto keys = keysPressed(); return std::count(keys.begin(), keys.end(), vk) > 0; }
    int timesPressed(int vk) { const auto keys = keysPressed(); return int(std::count(keys.begin(), keys.end(), vk)); }

    int logLines(const QString& start) const
    {
        const QStringList lines = m_log.lines();
        return int(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); }));
    }
};
