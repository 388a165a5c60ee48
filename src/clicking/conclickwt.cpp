#include "clicking/conclickwt.h"

#include "input/globalkeyevent.h"

#include <QKeyEvent>

ConClickWT::ConClickWT(QWidget* parent)
    : QWidget(parent)
{
    connect(GlobalKeyEvent::instance(), &GlobalKeyEvent::conCliKeyEvent, this, &ConClickWT::on_keyEvent,
            Qt::DirectConnection);
}

void ConClickWT::on_keyEvent(QKeyEvent* event, int)
{
    delete event;
}
