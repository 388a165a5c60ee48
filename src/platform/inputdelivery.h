#pragma once

#include "platform/inputobserver.h"
#include "platform/keyboardstate.h"
#include "platform/wintypes.h"

#include <QObject>

#include <atomic>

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

    // Starts delivering what is posted from now on to the sink; records posted
    // before are dropped, neither delivered nor counted in the key state.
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
    template <typename Record>
    void deliver(const Record& record, quint64 session);

    InputSink* m_sink = nullptr;
    std::atomic<quint64> m_session{0};
    KeyboardState m_state;
    KeyboardState m_stateBefore;
    int m_depth = 0;
};

} // namespace platform
