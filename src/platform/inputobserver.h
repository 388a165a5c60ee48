#pragma once

#include "platform/keyboardstate.h"
#include "platform/wintypes.h"

#include <QString>

namespace platform {

// Receives observed input on the user-interface thread.
class InputSink {
public:
    virtual ~InputSink() = default;

    virtual void keyObserved(const KeyHookRecord& record) = 0;
    virtual void mouseObserved(const MouseHookRecord& record) = 0;
};

// Watches the keyboard and the pointer of the whole desktop, whatever window
// has the focus. It only observes: every event still reaches the application
// it was meant for. The program's own injected input is observed like the
// user's.
class InputObserver {
public:
    virtual ~InputObserver() = default;

    // Starts delivering every key and pointer event to the sink, on the
    // user-interface thread, one call per event, in the order the events
    // happened. Calling it again replaces the sink. False, with the reason in
    // whyNot, when the desktop cannot be observed. User-interface thread only.
    virtual bool startObserving(InputSink* sink, QString* whyNot) = 0;
    // No further deliveries after it returns. User-interface thread only.
    virtual void stopObserving() = 0;

    // The key state that GetKeyState and GetKeyboardState answer: during a
    // delivery, the state as the event found it (the event itself not yet
    // counted, so a key's own press sees it up and an auto-repeated press sees
    // it down); between deliveries, the state after the last one.
    // User-interface thread only.
    virtual KeyboardState keyboardState() const = 0;
};

} // namespace platform
