#pragma once

#include <QtGlobal>

namespace platform::x11 {

class X11Connection;

// Tells whether the requests made on a connection since the trap was set
// failed. X reports errors asynchronously; failed() waits for the server to
// catch up. The connection's lock must be held for the trap's life, so that
// no other thread's errors count against it.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(const X11Connection& connection);

    // Round trip to the server, then whether any error arrived.
    bool failed() const;

private:
    const X11Connection& m_connection;
    quint64 m_errorsBefore;
};

} // namespace platform::x11
