#pragma once

#include <QPushButton>

// Shows the key of a keyboard command and opens the key capture when pressed.
class KeyboardCKeyBtn : public QPushButton {
    Q_OBJECT
public:
    explicit KeyboardCKeyBtn(const QString& text = QString(), QWidget* parent = nullptr);
};
