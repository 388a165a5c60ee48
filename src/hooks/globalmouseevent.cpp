#include "hooks/globalmouseevent.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QWheelEvent>

GlobalMouseEvent* GlobalMouseEvent::instance()
{
    static GlobalMouseEvent hub;
    return &hub;
}

void GlobalMouseEvent::hand(void (GlobalMouseEvent::*signal)(QMouseEvent*), QMouseEvent* event)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(signal))) {
        delete event;
        return;
    }
    emit(this->*signal)(event);
}

void GlobalMouseEvent::hand(void (GlobalMouseEvent::*signal)(QWheelEvent*), QWheelEvent* event)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(signal))) {
        delete event;
        return;
    }
    emit(this->*signal)(event);
}
