#include "commands/commandrow.h"

#include "commands/commandstate.h"
#include "commands/hongcodes.h"
#include "commands/hongobj.h"

#include <QBrush>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QUuid>

namespace {

// Rows change only through the editor's forms, never by typing into them.
constexpr Qt::ItemFlags kRowFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled
    | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;

QStandardItem* detailItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setForeground(QBrush(Qt::gray));
    return item;
}

} // namespace

bool isBlockAction(int action)
{
    return action == hong::While || action == hong::If;
}

bool isEndMarkerAction(int action)
{
    return action == hong::WhileEndMarker || action == hong::IfEndMarker;
}

QList<QStandardItem*> commandRow(HongObj* command)
{
    const QString key = QUuid::createUuid().toString();
    const int action = command->action();

    auto* item = new QStandardItem(command->title());
    item->setData(key, RowKeyRole);
    item->setData(action, RowActionRole);
    Qt::ItemFlags flags = kRowFlags;
    if (isBlockAction(action))
        item->setForeground(QBrush(Qt::blue));
    else
        flags &= ~Qt::ItemIsDropEnabled;
    if (action == hong::Else)
        item->setForeground(QBrush(Qt::red));
    item->setFlags(flags);

    insertCommand(key, command);
    return {item, detailItem(command->detail())};
}

QList<QStandardItem*> endMarkerRow(const QStandardItem* blockItem)
{
    const bool loop = rowAction(blockItem) == hong::While;
    auto* item = new QStandardItem(loop ? QStringLiteral("结束循环") : QStringLiteral("结束条件"));
    item->setData(loop ? hong::WhileEndMarker : hong::IfEndMarker, RowActionRole);
    item->setForeground(QBrush(Qt::blue));
    item->setFlags(blockItem->flags() & ~Qt::ItemIsDropEnabled);
    return {item, detailItem(QString())};
}

QString rowKey(const QStandardItem* item)
{
    return item->data(RowKeyRole).toString();
}

int rowAction(const QStandardItem* item)
{
    return item->data(RowActionRole).toInt();
}

QList<const QStandardItem*> topLevelRows(const QStandardItemModel& tree)
{
    QList<const QStandardItem*> rows;
    for (int row = 0; row < tree.rowCount(); ++row) {
        if (const QStandardItem* item = tree.item(row, 0))
            rows.append(item);
    }
    return rows;
}

QList<const QStandardItem*> childRows(const QStandardItem* item)
{
    QList<const QStandardItem*> rows;
    for (int row = 0; row < item->rowCount(); ++row) {
        if (const QStandardItem* child = item->child(row, 0))
            rows.append(child);
    }
    return rows;
}
