#pragma once

#include <QPushButton>

// The primary action button: white on blue, of the standard size.
class OperBtn : public QPushButton {
    Q_OBJECT
public:
    OperBtn(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
};
