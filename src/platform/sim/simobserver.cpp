#include "platform/sim/simobserver.h"

namespace platform {

bool SimObserver::startObserving(InputSink* sink, QString*)
{
    if (m_observing)
        m_delivery.setSink(sink);
    else
        m_delivery.begin(sink, KeyboardState());
    m_observing = true;
    return true;
}

void SimObserver::stopObserving()
{
    m_delivery.end();
    m_observing = false;
}

KeyboardState SimObserver::keyboardState() const
{
    return m_delivery.keyboardState();
}

void SimObserver::feed(const KeyHookRecord& record)
{
    m_delivery.post(record);
}

void SimObserver::feed(const MouseHookRecord& record)
{
    m_delivery.post(record);
}

} // namespace platform
