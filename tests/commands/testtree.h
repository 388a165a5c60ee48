#pragma once

#include "commands/commandrow.h"
#include "commands/hongobj.h"

#include <QStandardItem>
#include <QStandardItemModel>

namespace commandtest {

// Appends the row of command under parent as the editor does, followed by
// its end-marker row when it is a loop or condition; returns the command's
// column-0 item, under which its children go.
inline QStandardItem* addCommand(QStandardItem* parent, HongObj* command)
{
    const QList<QStandardItem*> row = commandRow(command);
    parent->appendRow(row);
    if (isBlockAction(command->action()))
        parent->appendRow(endMarkerRow(row.first()));
    return row.first();
}

inline QStandardItem* addCommand(QStandardItemModel& tree, HongObj* command)
{
    return addCommand(tree.invisibleRootItem(), command);
}

} // namespace commandtest
