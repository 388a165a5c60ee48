#pragma once

#include <QDateTime>
#include <QString>

// Shown when a script is renamed onto the name of another script.
inline const QString ScriptNameTakenText = QStringLiteral("当前脚本名称已经存在！");
// Shown when a new name is longer than a folder name may be.
QString scriptNameTooLongText();

// The name of a new macro script: "脚本-" and the local time as ddhhmmss.
// Should a script of that name exist already (two new scripts within one
// second, or the same time of day a month later), "-2", "-3", ... follows.
QString newMacroScriptName(const QDateTime& now = QDateTime::currentDateTime());
// The same for a new recording, among the recorded scripts.
QString newRecordedScriptName(const QDateTime& now = QDateTime::currentDateTime());

// A script name must be a single folder name inside the base folder.
bool isValidScriptName(const QString& name);

enum class ScriptRename {
    Unchanged,   // same name (case-sensitive): nothing to do
    Renamed,     // the folder now has the new name
    NameTaken,   // a script of that name exists; nothing was touched
    InvalidName, // not a single folder name; nothing was touched
    NameTooLong, // longer than kScriptNameMaxBytes; nothing was touched
    MoveFailed,  // the folder could not be moved; it keeps the old name
};

// Renames a macro script's folder from oldName to newName.
ScriptRename renameMacroScript(const QString& oldName, const QString& newName);
// Renames a recorded script's folder the same way.
ScriptRename renameRecordedScript(const QString& oldName, const QString& newName);
