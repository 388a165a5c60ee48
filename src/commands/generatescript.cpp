#include "commands/generatescript.h"

#include "commands/commandrow.h"
#include "commands/commandstate.h"
#include "commands/hongobj.h"

#include <QDebug>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

void appendRow(const QStandardItem* item, QStringList& lines);

void appendChildren(const QStandardItem* item, QStringList& lines)
{
    for (const QStandardItem* child : childRows(item))
        appendRow(child, lines);
}

void appendRow(const QStandardItem* item, QStringList& lines)
{
    const int action = rowAction(item);
    if (isEndMarkerAction(action))
        return;
    const HongObj* command = commandForKey(rowKey(item));
    if (!command) {
        qDebug() << "tree row without a command skipped:" << item->text();
        return;
    }
    const QStringList own = command->luaLines();
    if (isBlockAction(action) && item->hasChildren() && !own.isEmpty()) {
        // A block's last line closes it; its children go before that line.
        lines += own.mid(0, own.size() - 1);
        appendChildren(item, lines);
        lines += own.last();
        return;
    }
    // Only a hand-edited tree file puts rows under a command that is not a
    // block; its own lines are kept and its children's follow.
    lines += own;
    appendChildren(item, lines);
}

} // namespace

QStringList generateScript(const QStandardItemModel& tree)
{
    QStringList lines;
    for (const QStandardItem* item : topLevelRows(tree))
        appendRow(item, lines);
    return lines;
}
