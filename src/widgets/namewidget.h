#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The name cell of a script row: the name, and beside it the button that
// renames the script.
class NameWidget : public QWidget {
    Q_OBJECT
public:
    explicit NameWidget(const QString& name, QWidget* parent = nullptr);

    QString name() const;
    void setName(const QString& name);
    QLabel* nameLabel() const { return m_nameLabel; }
    QPushButton* renameBtn() const { return m_renameBtn; }

private:
    QLabel* m_nameLabel;
    QPushButton* m_renameBtn;
};
