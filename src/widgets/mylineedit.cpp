#include "widgets/mylineedit.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"

#include <QPalette>

MyLineEdit::MyLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setFont(MyContext::normalFont());
    setFixedHeight(SizePresets::operBtn().height());
    setStyleSheet("QLineEdit{border:1px solid #027DF0;border-radius:5px;color:#484848;padding-left:8px;}"
                  "QLineEdit:read-only{background:#F6F7FB;}");
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA4, 0xAE));
    setPalette(palette);
}
