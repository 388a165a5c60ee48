#pragma once

#include <QString>

// What a run started from outside the window is: the two clicking pages, a
// macro script, a recorded script replayed, or a recording being made.
enum class RunKind { Clicker, Keys, Script, Recorded, Recording };

// How a run ended: by itself, stopped (by any of its stops), or failed.
enum class RunEnd { Finished, Stopped, Failed };

// The words the bus and the command line use for them ("clicker", "keys",
// "script", "recorded", "recording"; "finished", "stopped", "failed").
QString runKindWord(RunKind kind);
QString runEndWord(RunEnd end);
