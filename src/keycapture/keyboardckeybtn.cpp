#include "keycapture/keyboardckeybtn.h"

KeyboardCKeyBtn::KeyboardCKeyBtn(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setFixedHeight(50);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet("QPushButton{border:1px solid gray;border-radius:3px;padding-left:20px;padding-right:20px;"
                  "background:white;color:#484848;}");
}
