#include "editor/dragdroptreewt.h"

#include "editor/mytreeviewstyle.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QStandardItemModel>

#include <algorithm>

DragDropTreeWT::DragDropTreeWT(QStandardItemModel* model, QWidget* parent)
    : QTreeView(parent)
    , m_model(model)
{
    qRegisterMetaType<QStandardItem*>();
    setModel(model);
    setObjectName("dragDropTree");
    header()->hide();
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDefaultDropAction(Qt::CopyAction);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A style of its own (based on the program's), owned by the tree.
    auto* indicatorStyle = new MyTreeViewStyle();
    indicatorStyle->setParent(this);
    setStyle(indicatorStyle);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int) { onRowsInserted(parent, first); });
}

QStandardItem* DragDropTreeWT::currentItem() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return nullptr;
    return m_model->itemFromIndex(index.siblingAtColumn(0));
}

void DragDropTreeWT::dragEnterEvent(QDragEnterEvent* event)
{
    emit dragEnter();
    QTreeView::dragEnterEvent(event);
}

QPoint DragDropTreeWT::inCommandColumn(const QPoint& pos) const
{
    return QPoint(std::min(pos.x(), columnViewportPosition(0) + columnWidth(0) - 1), pos.y());
}

void DragDropTreeWT::dragMoveEvent(QDragMoveEvent* event)
{
    QDragMoveEvent moved(inCommandColumn(event->pos()), event->possibleActions(), event->mimeData(),
                         event->mouseButtons(), event->keyboardModifiers());
    moved.setDropAction(event->dropAction());
    QTreeView::dragMoveEvent(&moved);
    event->setDropAction(moved.dropAction());
    event->setAccepted(moved.isAccepted());
}

void DragDropTreeWT::dragLeaveEvent(QDragLeaveEvent* event)
{
    emit dragLeave();
    QTreeView::dragLeaveEvent(event);
}

void DragDropTreeWT::dropEvent(QDropEvent* event)
{
    // Only a palette row is welcome; the view itself never starts a drag.
    if (event->source() == this) {
        event->ignore();
        return;
    }
    m_insertedIndex = -1;
    m_dropping = true;
    QDropEvent dropped(inCommandColumn(event->pos()), event->possibleActions(), event->mimeData(),
                       event->mouseButtons(), event->keyboardModifiers());
    dropped.setDropAction(event->dropAction());
    QTreeView::dropEvent(&dropped);
    event->setDropAction(dropped.dropAction());
    event->setAccepted(dropped.isAccepted());
    m_dropping = false;
    if (m_insertedIndex < 0)
        return;
    // The model creates the row's items only when the drop fills them in,
    // after the insertion was announced.
    QStandardItem* parentItem = m_insertedParent.isValid() ? m_model->itemFromIndex(m_insertedParent) : nullptr;
    QStandardItem* level = parentItem ? parentItem : m_model->invisibleRootItem();
    if (QStandardItem* item = level->child(m_insertedIndex, 0))
        emit dropItem(parentItem, item, m_insertedIndex);
}

void DragDropTreeWT::onRowsInserted(const QModelIndex& parent, int first)
{
    if (!m_dropping || m_insertedIndex >= 0)
        return;
    m_insertedParent = parent.siblingAtColumn(0);
    m_insertedIndex = first;
}
