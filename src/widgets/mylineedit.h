#pragma once

#include <QLineEdit>

// The program's text field: the standard height and the blue rounded border
// of the drop-downs.
class MyLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MyLineEdit(QWidget* parent = nullptr);
};
