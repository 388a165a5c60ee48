#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QObject;
class QStandardItemModel;

// The files of a macro script's folder. Every write replaces its file
// atomically: an interrupted or failed save leaves the previous file whole.
// Failures return false and, when error is given, a text naming the file.

// Writes the tree file: {"action":"root","children":[...]} in compact JSON
// and one line end. Block rows carry their child rows under "children";
// end-marker rows are not stored.
bool saveTreeFile(const QString& name, const QStandardItemModel& tree, QString* error = nullptr);
// The bytes that saveTreeFile writes.
QByteArray treeFileBytes(const QStandardItemModel& tree);

// Writes the script's Lua file: each line followed by a line end, and one
// more line end to close the file.
bool saveScriptFile(const QString& name, const QStringList& lines, QString* error = nullptr);
// The same for a Lua file at any path (recorded scripts use it too).
bool writeScriptText(const QString& path, const QStringList& lines, QString* error = nullptr);
// The bytes that writeScriptText writes.
QByteArray scriptFileBytes(const QStringList& lines);

// Replaces the rows of tree with the stored tree of the script: commands are
// created (with commandParent as their QObject parent), registered in the
// command map with their variables, and every loop and condition row is
// followed by its end-marker row. A missing, unreadable or invalid file, or
// one whose loops and conditions nest more than 100 levels deep, leaves the
// tree empty and returns false with the reason.
bool loadTree(const QString& name, QStandardItemModel& tree, QObject* commandParent = nullptr,
              QString* error = nullptr);
// The same for the bytes of a tree file; error holds the parser's reason, if
// it gave one.
bool loadTreeBytes(QByteArray bytes, QStandardItemModel& tree, QObject* commandParent = nullptr,
                   QString* error = nullptr);
