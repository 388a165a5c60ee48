#pragma once

#include <QWidget>

class QTreeWidget;

// The macro editor's palette: the command kinds grouped by category. A
// command row is dragged into the script tree; it carries its action code
// under Qt::UserRole + 1. Category rows cannot be dragged.
class HongDialogCommandWT : public QWidget {
    Q_OBJECT
public:
    explicit HongDialogCommandWT(QWidget* parent = nullptr);

    QTreeWidget* commandTree() const { return m_commandTree; }

private:
    QTreeWidget* m_commandTree;
};
