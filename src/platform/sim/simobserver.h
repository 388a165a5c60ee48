#pragma once

#include "platform/inputdelivery.h"
#include "platform/inputobserver.h"

namespace platform {

// The simulated desktop's input observer. Tests feed it the records a real
// desktop would observe; they reach the sink on the user-interface thread in
// the order fed, once the event loop runs (as with the real observer, never
// inside feed). The key state starts with every key up and follows the
// records.
class SimObserver : public InputObserver {
public:
    SimObserver() = default;

    bool startObserving(InputSink* sink, QString* whyNot) override;
    void stopObserving() override;
    KeyboardState keyboardState() const override;

    // Any thread; dropped while not observing.
    void feed(const KeyHookRecord& record);
    void feed(const MouseHookRecord& record);

private:
    InputDelivery m_delivery;
    bool m_observing = false;
};

} // namespace platform
