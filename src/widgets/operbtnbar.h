#pragma once

#include <QWidget>

class OperBtn;
class QHBoxLayout;

// A left-aligned row of action buttons above a list page's table.
class OperBtnBar : public QWidget {
    Q_OBJECT
public:
    explicit OperBtnBar(QWidget* parent = nullptr);

    // Appends a button to the row; the bar owns it.
    OperBtn* addButton(const QIcon& icon, const QString& text);

private:
    QHBoxLayout* m_layout;
};
