#pragma once

#include <QString>

// The program's read-only files (the sample packages) lie in "res" beside
// the executable in a build tree, and in "../share/tarnwick" relative to it
// once installed. Nothing is ever written there at run time.

// The first of the two that exists as a folder; "res" beside the executable
// when neither does.
QString resourceDirFor(const QString& executableDir);
// The resource folder of the running program.
QString resourceDir();
// True when the executable runs from an installation: its resources are
// found under "../share/tarnwick" rather than beside it.
bool runsInstalled(const QString& executableDir);
