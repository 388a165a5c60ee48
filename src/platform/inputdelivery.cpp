#include "platform/inputdelivery.h"

#include <QMetaObject>

namespace platform {

InputDelivery::InputDelivery(QObject* parent)
    : QObject(parent)
{
}

void InputDelivery::begin(InputSink* sink, const KeyboardState& initial)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.clear();
    }
    m_sink = sink;
    m_state = initial;
}

void InputDelivery::setSink(InputSink* sink)
{
    m_sink = sink;
}

void InputDelivery::end()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
    m_sink = nullptr;
}

void InputDelivery::post(const KeyHookRecord& record)
{
    Queued item;
    item.isKey = true;
    item.key = record;
    enqueue(item);
}

void InputDelivery::post(const MouseHookRecord& record)
{
    Queued item;
    item.isKey = false;
    item.mouse = record;
    enqueue(item);
}

void InputDelivery::enqueue(const Queued& item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(item);
    wakeLocked();
}

void InputDelivery::wakeLocked()
{
    if (m_wakePending)
        return;
    m_wakePending = true;
    QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection);
}

KeyboardState InputDelivery::keyboardState() const
{
    return m_depth > 0 ? m_stateBefore : m_state;
}

void InputDelivery::drain()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wakePending = false;
    }
    for (;;) {
        Queued item;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_queue.empty())
                return;
            item = m_queue.front();
            m_queue.pop_front();
            // A sink may open a modal dialog, whose event loop runs posted
            // calls only when something was posted after it began; a fresh
            // wake-up lets it deliver the records that are already waiting.
            if (!m_queue.empty())
                wakeLocked();
        }
        deliver(item);
    }
}

void InputDelivery::deliver(const Queued& item)
{
    if (!m_sink)
        return;
    // When a nested event loop delivers the following records, the outer
    // delivery must see its own state again afterwards.
    const KeyboardState outerBefore = m_stateBefore;
    m_stateBefore = m_state;
    if (item.isKey)
        m_state.apply(item.key);
    else
        m_state.apply(item.mouse);
    ++m_depth;
    if (item.isKey)
        m_sink->keyObserved(item.key);
    else
        m_sink->mouseObserved(item.mouse);
    --m_depth;
    m_stateBefore = outerBefore;
}

} // namespace platform
