#include "app/operbtn.h"

#include "app/mycontext.h"
#include "app/sizepresets.h"

OperBtn::OperBtn(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(SizePresets::operBtn());
    setIconSize(SizePresets::operBtnIcon());
    setFont(MyContext::normalFont());
    setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}"
                  "QPushButton:hover{background:#5A86FF;}"
                  "QPushButton:pressed{background:#2F5AD6;}"
                  "QPushButton:disabled{background:#A9BCF5;}");
}
