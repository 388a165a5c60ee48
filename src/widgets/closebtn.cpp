#include "widgets/closebtn.h"

#include "context/sizepresets.h"

#include <QIcon>

CloseBtn::CloseBtn(QWidget* parent)
    : QPushButton(parent)
{
    setIcon(QIcon(":/icons/icons/close_dialog.png"));
    setIconSize(SizePresets::titleBtnIcon());
    setFixedSize(SizePresets::titleBtn());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet("QPushButton{border:none;background:transparent;}"
                  "QPushButton:hover{background:#E81123;}");
}

void CloseBtn::enterEvent(QEvent* event)
{
    setIcon(QIcon(":/icons/icons/close_white.png"));
    QPushButton::enterEvent(event);
}

void CloseBtn::leaveEvent(QEvent* event)
{
    setIcon(QIcon(":/icons/icons/close_dialog.png"));
    QPushButton::leaveEvent(event);
}
