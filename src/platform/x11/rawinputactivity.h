#pragma once

#include <QString>

typedef struct _XDisplay Display;

namespace platform::x11 {

class X11Connection;

// Tells when input happens, from XInput2's raw events on a connection that
// selected them. The server sends raw events as input arrives, which makes
// them a wake-up call; they say nothing of pointer warps or key auto-repeat,
// so they are no record of input themselves. Each raw event is work for the
// server, so they are listened to only while nothing else is awaited.
class RawInputActivity {
public:
    // Selects raw key, button and motion events of every device on the root
    // window. False, with the reason in whyNot, without XInput 2.1 (before it
    // a grab kept raw events from other clients).
    bool select(const X11Connection& connection, QString* whyNot);
    bool isSelected() const { return m_opcode >= 0; }

    // Starts or stops the raw events once selected; the connection's lock
    // must be held.
    void listen(const X11Connection& connection, bool on);

    // Reads every event that the connection has received; true when one of
    // them was raw input.
    bool take(Display* display);

private:
    int m_opcode = -1;
};

} // namespace platform::x11
