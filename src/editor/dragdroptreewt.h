#pragma once

#include <QMetaType>
#include <QPersistentModelIndex>
#include <QStandardItem>
#include <QTreeView>

class QStandardItemModel;

Q_DECLARE_METATYPE(QStandardItem*)

// The macro editor's script tree: a view of the command rows that accepts
// command kinds dropped from the palette and nothing else. Rows are never
// dragged inside the tree; a command is moved by deleting it and dropping it
// again. After a drop has inserted its row, dropItem tells where.
class DragDropTreeWT : public QTreeView {
    Q_OBJECT
public:
    explicit DragDropTreeWT(QStandardItemModel* model, QWidget* parent = nullptr);

    QStandardItemModel* treeModel() const { return m_model; }
    // The column-0 item of the current row, nullptr when none.
    QStandardItem* currentItem() const;

signals:
    // parentItem is nullptr for a top-level row; itemIndex is the row's
    // index under its parent.
    void dropItem(QStandardItem* parentItem, QStandardItem* item, int itemIndex);
    void dragEnter();
    void dragLeave();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A row takes a drop across its whole width: over the grey detail the
    // drop counts where the command's own cell is.
    QPoint inCommandColumn(const QPoint& pos) const;
    void onRowsInserted(const QModelIndex& parent, int first);

    QStandardItemModel* m_model;
    bool m_dropping = false;
    // Where the drop inserted its row: the parent and the row's index.
    QPersistentModelIndex m_insertedParent;
    int m_insertedIndex = -1;
};
