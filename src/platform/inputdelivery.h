#pragma once

#include "platform/inputobserver.h"
#include "platform/keyboardstate.h"
#include "platform/wintypes.h"

#include <QObject>

#include <deque>
#include <mutex>

namespace platform {

// The user-interface end of an input observer: records posted from any thread
// reach the sink on the thread this object lives on, one call per record, in
// the order they were posted, also while a sink's slot runs a nested event
// loop (a modal dialog opened from a hot-key). It keeps the key state in the
// same order, so that a sink reading it sees the state its event found.
class InputDelivery : public QObject {
    Q_OBJECT
public:
    explicit InputDelivery(QObject* parent = nullptr);

    // Starts delivering what is posted from now on to the sink; records still
    // queued are dropped, neither delivered nor counted in the key state.
    // Owner's thread only.
    void begin(InputSink* sink, const KeyboardState& initial);
    // Hands what is still to come to another sink.
    void setSink(InputSink* sink);
    // Drops whatever is still queued and delivers nothing more.
    void end();

    // Any thread.
    void post(const KeyHookRecord& record);
    void post(const MouseHookRecord& record);

    // Owner's thread only; see InputObserver::keyboardState.
    KeyboardState keyboardState() const;

private:
    struct Queued {
        bool isKey = true;
        KeyHookRecord key;
        MouseHookRecord mouse;
    };

    void enqueue(const Queued& item);
    void wakeLocked();
    void drain();
    void deliver(const Queued& item);

    std::mutex m_mutex;
    std::deque<Queued> m_queue;
    bool m_wakePending = false;

    InputSink* m_sink = nullptr;
    KeyboardState m_state;
    KeyboardState m_stateBefore;
    int m_depth = 0;
};

} // namespace platform
