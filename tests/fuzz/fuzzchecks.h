#pragma once

#include <QByteArray>
#include <QString>

// What every fuzz target asserts about one input, shared by the libFuzzer
// programs (fuzz-<target>) and by the test that replays the stored inputs of
// tests/data/fuzz. Each returns an empty text when the input was handled
// soundly, otherwise what went wrong. Memory errors and undefined behaviour
// are the sanitizers' to report.
namespace fuzzchecks {

// A tree file (jdefault): it loads or is refused; what loads saves to a file
// that loads to the same tree and the same Lua; the Lua loads as script text
// (unless a condition's own expression does not); every row has its texts.
QString checkTreeFile(const QByteArray& bytes);

// One command's JSON object: it builds a command (or none, for an unknown
// kind) whose texts exist and whose JSON builds the same command again.
QString checkCommandJson(const QByteArray& bytes);

// A settings file (sing.ini): it reads with defaults for what is missing, and
// what it read writes and reads back the same.
QString checkSettingsFile(const QByteArray& bytes);

// A script text, macro or recorded, loaded the way the runner loads it: text
// compiles or is refused with a message; a precompiled chunk is refused.
QString checkScriptText(const QByteArray& bytes);

} // namespace fuzzchecks
