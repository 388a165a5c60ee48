#include "clicking/keyclickmainwt.h"

#include "input/globalkeyevent.h"

#include <QKeyEvent>

KeyClickMainWT::KeyClickMainWT(QWidget* parent)
    : QWidget(parent)
{
    connect(GlobalKeyEvent::instance(), &GlobalKeyEvent::keyClickHotKeyEvent, this,
            &KeyClickMainWT::on_keyEvent, Qt::DirectConnection);
}

void KeyClickMainWT::on_keyEvent(QKeyEvent* event, int)
{
    delete event;
}
