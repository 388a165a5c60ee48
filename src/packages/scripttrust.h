#pragma once

#include <QString>

// Whether a script folder's script runs with the user's full rights. A script
// unpacked from a package is somebody else's program: its folder carries a
// mark from the import until the user trusts it, and the runner runs it
// restricted meanwhile. Folders without the mark (scripts made or recorded
// here) are trusted. The mark is a file in the folder, so a renamed or edited
// script keeps its state, and it never travels in a package.

// The mark's file name inside a script folder.
inline const QString kImportedMarkFile = QStringLiteral(".imported");

bool isScriptTrusted(const QString& scriptDir);

// Sets or lifts the mark. Failures return false with a text naming the file.
bool setScriptTrusted(const QString& scriptDir, bool trusted, QString* error = nullptr);

// Why a script of a marked folder runs restricted, and how to lift it: the
// end of the error that a restricted script gets.
QString importedScriptRestriction();
