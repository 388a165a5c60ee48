#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

typedef struct _XDisplay Display;

namespace platform::x11 {

// One Xlib connection to the X server, closed with its owner. A connection is
// used by one thread at a time: each part of the backend holds its own, under
// its own lock, so that a blocking user (the input observer) never stalls the
// others.
//
// Protocol errors on this connection never end the program (Xlib's default
// would): they are counted, and X11ErrorTrap turns them into results. Windows
// of other programs vanish at any moment, so such errors are routine. A lost
// connection (the server went away) ends the process at once.
class X11Connection {
public:
    // Opens the display of that name (empty: $DISPLAY); null with the reason
    // in whyNot when the server cannot be reached.
    static std::unique_ptr<X11Connection> open(const QByteArray& name, QString* whyNot);

    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* display() const { return m_display; }
    unsigned long root() const { return m_root; }
    int screen() const { return m_screen; }
    // The name the connection was opened with, as Xlib resolved it (":5").
    QByteArray name() const;
    // The root window's current size (it follows screen reconfiguration).
    QSize rootSize() const;

    // Protocol errors received on this connection so far.
    quint64 errorCount() const { return m_errors.load(); }

private:
    explicit X11Connection(Display* display);

    Display* m_display;
    unsigned long m_root;
    int m_screen;
    std::atomic<quint64> m_errors{0};
};

} // namespace platform::x11
