#include "forms/commandformparts.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "widgets/mylineedit.h"

#include <QLabel>
#include <QPushButton>

QLineEdit* formEdit(int width, QWidget* parent)
{
    auto* edit = new MyLineEdit(parent);
    edit->setFixedWidth(width);
    return edit;
}

QLabel* formText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedHeight(SizePresets::operBtn().height());
    return label;
}

QPushButton* formButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(SizePresets::operBtn().height());
    button->setStyleSheet("QPushButton{color:#027DF0;background:white;border:1px solid #027DF0;"
                          "border-radius:5px;padding:0 12px;}"
                          "QPushButton:hover{background:#F0F6FF;}");
    return button;
}

int shortFieldWidth()
{
    return MyContext::isSmallScreen() ? 90 : 110;
}

int comboWidth()
{
    return MyContext::isSmallScreen() ? 220 : 260;
}
