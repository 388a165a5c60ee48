#pragma once

#include <QPushButton>

// A window's close button: a dark cross that turns white over a red
// background while the pointer is over it.
class CloseBtn : public QPushButton {
    Q_OBJECT
public:
    explicit CloseBtn(QWidget* parent = nullptr);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
