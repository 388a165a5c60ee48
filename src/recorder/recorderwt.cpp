#include "recorder/recorderwt.h"

#include "input/globalkeyevent.h"
#include "input/globalmouseevent.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

RecorderWT::RecorderWT(QWidget* parent)
    : QWidget(parent)
{
    connect(GlobalKeyEvent::instance(), &GlobalKeyEvent::keyEvent, this, &RecorderWT::on_keyEvent,
            Qt::DirectConnection);
    connect(GlobalMouseEvent::instance(), &GlobalMouseEvent::mouseEvent, this, &RecorderWT::on_mouseEvent,
            Qt::DirectConnection);
    connect(GlobalMouseEvent::instance(), &GlobalMouseEvent::wheelEvent, this, &RecorderWT::on_wheelEvent,
            Qt::DirectConnection);
}

void RecorderWT::on_keyEvent(QKeyEvent* event, int)
{
    delete event;
}

void RecorderWT::on_mouseEvent(QMouseEvent* event)
{
    delete event;
}

void RecorderWT::on_wheelEvent(QWheelEvent* event)
{
    delete event;
}
