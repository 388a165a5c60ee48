#pragma once

#include <QComboBox>

// The program's drop-down: blue rounded border, the standard height, roomy
// items and a slim scroll bar, compact on a small screen.
class MyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit MyComboBox(QWidget* parent = nullptr);
};
