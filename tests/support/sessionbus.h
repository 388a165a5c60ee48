#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace testsupport {

// A private session bus for one test: its own dbus-daemon, so that nothing
// the test registers or asks reaches the user's session, and a connection of
// the test's own to it. The daemon ends with the object.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Empty when the daemon did not start; why() says why.
    QString address() const { return m_address; }
    QString why() const { return m_why; }
    QDBusConnection connection() const;

private:
    QProcess m_daemon;
    QString m_address;
    QString m_why;
    QString m_connectionName;
};

} // namespace testsupport
