#pragma once

#include <QDialog>
#include <QPoint>

class AddCommandDialog;
class QAction;
class DragDropTreeWT;
class HongDialogCommandWT;
class HongDialogToolbar;
class QLabel;
class QMenu;
class QStandardItem;
class QStandardItemModel;

// The macro editor: command kinds are dragged from the palette into the
// script tree, each filled in through its form; rows are changed and deleted
// from their context menu. Saving writes the tree, the generated Lua and the
// window mode into the script's folder and accepts the dialog; closing
// without saving rejects it. A new script's folder exists from the moment
// the editor opens; leaving without saving removes it again.
class HongDialog : public QDialog {
    Q_OBJECT
public:
    HongDialog(bool isEdit, const QString& scriptName, QWidget* parent = nullptr);

    // The name the script was saved under (the user may rename it here).
    QString scriptName() const { return m_scriptName; }
    bool isEdit() const { return m_isEdit; }
    // Whether something changed since the editor opened.
    bool isModified() const { return m_modified; }

    DragDropTreeWT* tree() const { return m_tree; }
    QStandardItemModel* treeModel() const { return m_model; }
    HongDialogCommandWT* palette() const { return m_palette; }
    HongDialogToolbar* toolbar() const { return m_toolbar; }
    AddCommandDialog* commandDialog() const { return m_commandDialog; }
    QMenu* menu() const { return m_menu; }
    QLabel* noteLabel() const { return m_noteLabel; }

public slots:
    // Asks whether to save first; closing the question keeps the editor.
    void closeWin();
    // Returns whether the script was saved (the dialog is then accepted).
    bool onSaveBtnClicked(bool checked = false);
    void onTreeDropItem(QStandardItem* parentItem, QStandardItem* item, int itemIndex);
    void onEditActionTriggered(bool checked = false);
    void onDelActionTriggered(bool checked = false);
    void onItemRightClicked(const QPoint& pos);
    void onTreeDragEnter();
    void onTreeDragLeave();
    // Escape and the window's own close go through the question too.
    void reject() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* buildHeader();
    void openExisting();
    void bindSavedWindow(const QString& className, const QString& title);
    void updateNoteLabel();
    void notice(const QString& text);
    // Removes a row that a drop inserted but that does not become a command.
    void removeRow(QStandardItem* parentItem, int index);
    void leave();

    const bool m_isEdit;
    QString m_scriptName;
    bool m_modified = false;
    QStandardItemModel* m_model;
    DragDropTreeWT* m_tree;
    HongDialogCommandWT* m_palette;
    HongDialogToolbar* m_toolbar;
    AddCommandDialog* m_commandDialog;
    QMenu* m_menu;
    QAction* m_editAction;
    QLabel* m_noteLabel;
    bool m_moving = false;
    QPoint m_moveOffset;
};
