#include "hooks/globalmouseevent.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QWheelEvent>

GlobalMouseEvent* GlobalMouseEvent::instance()
{
    static GlobalMouseEvent hub;
    return &hub;
}

QMetaObject::Connection GlobalMouseEvent::listen(MouseHook hook, const QObject* context, const MouseReceiver& receiver)
{
    return connect(
        instance(), &GlobalMouseEvent::mouseEvent, context,
        [hook, receiver](MouseHook from, const QMouseEvent& event) {
            if (from == hook)
                receiver(event);
        },
        Qt::DirectConnection);
}

QMetaObject::Connection GlobalMouseEvent::listenToWheel(MouseHook hook, const QObject* context,
                                                        const WheelReceiver& receiver)
{
    return connect(
        instance(), &GlobalMouseEvent::wheelEvent, context,
        [hook, receiver](MouseHook from, const QWheelEvent& event) {
            if (from == hook)
                receiver(event);
        },
        Qt::DirectConnection);
}

bool GlobalMouseEvent::heard() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&GlobalMouseEvent::mouseEvent))
        || isSignalConnected(QMetaMethod::fromSignal(&GlobalMouseEvent::wheelEvent));
}
