#pragma once

#include "commands/commandrow.h"

#include <QStandardItemModel>
#include <QStringList>

namespace editortest {

// The rows of a tree by action code, children in brackets:
// "11[2 12[1] 17] 16" is a loop holding a click and a condition.
inline QString describeRow(const QStandardItem* item)
{
    QString text = QString::number(rowAction(item));
    QStringList children;
    for (const QStandardItem* child : childRows(item))
        children << describeRow(child);
    if (!children.isEmpty())
        text += "[" + children.join(' ') + "]";
    return text;
}

inline QString describe(const QStandardItemModel& tree)
{
    QStringList rows;
    for (const QStandardItem* item : topLevelRows(tree))
        rows << describeRow(item);
    return rows.join(' ');
}

} // namespace editortest
