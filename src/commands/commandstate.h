#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class HongObj;

// Process-wide state of the script being edited, used on the user-interface
// thread only: the command map from tree-row key to command, and the registry
// of script-variable names that the commands create.
//
// The map owns its commands: clearCommandState() deletes those still alive,
// and a command displaced from its key is deleted later. A command may also
// have a QObject parent; the map notices when the parent deleted it first.

// Records key -> command, replacing (and disposing of) any previous command.
void insertCommand(const QString& key, HongObj* command);
// The command recorded under key, or nullptr.
HongObj* commandForKey(const QString& key);
// Removes the entry and hands the command to the caller.
HongObj* takeCommand(const QString& key);
QStringList commandKeys();

// Appends the name unless it is already registered; false if it was.
bool registerVariable(const QString& name);
// Removes the name if it is registered.
void releaseVariable(const QString& name);
QStringList variableNames();
// Empty when the name is free, otherwise the message that refuses it.
QString variableConflict(const QString& name);

// Discards the commands of a script before another one is built up.
void clearCommandState();
