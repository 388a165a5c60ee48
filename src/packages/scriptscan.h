#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// What a call found in a script's text can do beyond the script API.
enum class ScriptReach {
    RunsPrograms, // os.execute, io.popen
    Files,        // io.open, io.lines, io.input, io.output, os.remove, os.rename, dofile, loadfile
    LoadsCode,    // load, require, package.loadlib, a precompiled chunk
    Debug,        // the debug library
};

// One call beyond the script API found in a script's text, by line.
struct ScriptFinding {
    int line = 0;  // 1-based line of the call's first word
    QString call;  // as written with the globals spelt out: "os.execute", "debug.sethook", "load"
    ScriptReach reach = ScriptReach::Files;

    bool operator==(const ScriptFinding& other) const
    {
        return line == other.line && call == other.call && reach == other.reach;
    }
};

// Looks through Lua text for uses of the standard library that reach beyond
// the script API, in the order they appear. Comments and string contents are
// skipped; a global reached through _G or _ENV (_G.os.execute,
// _ENV["io"].popen) and a field named by a string (os["execute"]) are found
// too; assigning to one of these names (os.execute = nil) is not a use. A
// precompiled chunk is one finding of its own: its calls cannot be read.
//
// This is a warning, not a sandbox: a script that copies a library table
// into a local first, or builds a name at run time, hides its calls.
QVector<ScriptFinding> scanScriptText(const QByteArray& text);

// "runs programs", "reaches files", "loads code", "uses the debug library".
QString scriptReachText(ScriptReach reach);
