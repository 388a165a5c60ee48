#pragma once

#include <QList>
#include <QString>
#include <qnamespace.h>

class HongObj;
class QStandardItem;
class QStandardItemModel;

// Rows of the script tree. A row has two items: column 0 shows the command's
// title and carries the row key and the action code; column 1 shows the
// command's detail in grey. Child rows hang under the column-0 item.

// Role of the row key (the command map's key) in column 0.
constexpr int RowKeyRole = Qt::UserRole;
// Role of the action code (int) in column 0.
constexpr int RowActionRole = Qt::UserRole + 1;

// Loops and conditions hold child rows.
bool isBlockAction(int action);
// The rows that close a loop (16) or a condition (17).
bool isEndMarkerAction(int action);

// A new row for command: gives it a fresh key and records key -> command in
// the command map. Loop and condition rows are blue, else rows red; only
// loop and condition rows accept dropped rows.
QList<QStandardItem*> commandRow(HongObj* command);

// The end-marker row that follows blockItem (a loop or condition row) at its
// level: no key, no command, blue text, the block row's flags without drops.
QList<QStandardItem*> endMarkerRow(const QStandardItem* blockItem);

// The key and action code stored in a column-0 item.
QString rowKey(const QStandardItem* item);
int rowAction(const QStandardItem* item);

// The column-0 items of the top-level rows of tree, and of the child rows of
// item, in display order.
QList<const QStandardItem*> topLevelRows(const QStandardItemModel& tree);
QList<const QStandardItem*> childRows(const QStandardItem* item);
