#include "editor/rowplacement.h"

#include "commands/commandrow.h"
#include "commands/hongcodes.h"

#include <QStandardItem>
#include <QStandardItemModel>

namespace {

// The level the row lives in: the parent item, or the model's root.
QStandardItem* levelOf(QStandardItemModel& tree, QStandardItem* parent)
{
    return parent ? parent : tree.invisibleRootItem();
}

} // namespace

bool placeDroppedRow(QStandardItemModel& tree, QStandardItem* parent, QStandardItem* item, int index)
{
    QStandardItem* level = levelOf(tree, parent);
    const int last = level->rowCount() - 1;
    if (index > 0 && index < last) {
        QStandardItem* previous = level->child(index - 1, 0);
        if (previous && isBlockAction(rowAction(previous))) {
            previous->appendRow(level->takeRow(index));
            parent = previous;
            level = previous;
            index = previous->rowCount() - 1;
        }
    }

    const int action = rowAction(item);
    if (action == hong::Else && (!parent || rowAction(parent) != hong::If)) {
        level->removeRow(index);
        return false;
    }
    if (isBlockAction(action))
        level->insertRow(index + 1, endMarkerRow(item));
    return true;
}
