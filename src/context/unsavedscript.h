#pragma once

#include <QString>

// A new macro script has its folder from the moment its editor opens (the
// pictures captured while editing go there), but it is a script only once
// saved. Until then the folder carries a mark naming the process that edits
// it, so that a folder left behind by a program that ended without closing
// the editor (a quit, a kill, a crash) is recognised and removed, and never
// listed as a script.

// Marks the folder of the new script name as being edited by this process.
bool markUnsavedScript(const QString& name);
// Lifts the mark once the script has been saved.
void clearUnsavedMark(const QString& name);
// Whether the folder at scriptDir holds a script still being made.
bool isUnsavedScript(const QString& scriptDir);
// Removes the folders under baseFolder that carry the mark of a process that
// no longer runs; those of running processes (another copy of the program on
// another display) stay.
void removeAbandonedScripts(const QString& baseFolder);
