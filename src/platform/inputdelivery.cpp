#include "platform/inputdelivery.h"

#include <QMetaObject>

namespace platform {

namespace {

void hand(InputSink* sink, const KeyHookRecord& record)
{
    sink->keyObserved(record);
}

void hand(InputSink* sink, const MouseHookRecord& record)
{
    sink->mouseObserved(record);
}

} // namespace

InputDelivery::InputDelivery(QObject* parent)
    : QObject(parent)
{
}

void InputDelivery::begin(InputSink* sink, const KeyboardState& initial)
{
    ++m_session;
    m_sink = sink;
    m_state = initial;
}

void InputDelivery::setSink(InputSink* sink)
{
    m_sink = sink;
}

void InputDelivery::end()
{
    ++m_session;
    m_sink = nullptr;
}

void InputDelivery::post(const KeyHookRecord& record)
{
    const quint64 session = m_session.load();
    QMetaObject::invokeMethod(
        this, [this, record, session] { deliver(record, session); }, Qt::QueuedConnection);
}

void InputDelivery::post(const MouseHookRecord& record)
{
    const quint64 session = m_session.load();
    QMetaObject::invokeMethod(
        this, [this, record, session] { deliver(record, session); }, Qt::QueuedConnection);
}

KeyboardState InputDelivery::keyboardState() const
{
    return m_depth > 0 ? m_stateBefore : m_state;
}

template <typename Record>
void InputDelivery::deliver(const Record& record, quint64 session)
{
    if (session != m_session.load() || !m_sink)
        return;
    // A sink's slot may spin a nested event loop that delivers the following
    // records; when it returns, the outer delivery must see its own state
    // again.
    const KeyboardState outerBefore = m_stateBefore;
    m_stateBefore = m_state;
    m_state.apply(record);
    ++m_depth;
    hand(m_sink, record);
    --m_depth;
    m_stateBefore = outerBefore;
}

} // namespace platform
