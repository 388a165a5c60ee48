#include "keycapture/mykeylabel.h"

#include <QEvent>

MyKeyLabel::MyKeyLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    installEventFilter(this);
}

bool MyKeyLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress)
        return true;
    return QLabel::eventFilter(watched, event);
}
