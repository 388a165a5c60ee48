#include "library/mousehongwt.h"

#include "input/globalkeyevent.h"

#include <QKeyEvent>

MouseHongWT::MouseHongWT(QWidget* parent)
    : QWidget(parent)
{
    connect(GlobalKeyEvent::instance(), &GlobalKeyEvent::hongHotKeyEvent, this, &MouseHongWT::on_keyEvent,
            Qt::DirectConnection);
}

void MouseHongWT::on_keyEvent(QKeyEvent* event, int)
{
    delete event;
}
