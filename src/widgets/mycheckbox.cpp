#include "widgets/mycheckbox.h"

MyCheckBox::MyCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}
