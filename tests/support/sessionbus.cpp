#include "support/sessionbus.h"

#include "support/waits.h"

#include <QAtomicInt>

namespace testsupport {

namespace {
QAtomicInt connections;
} // namespace

SessionBus::SessionBus()
{
    // The daemon prints its address on its first line once it listens.
    m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    if (!m_daemon.waitForStarted(kWaitMs)) {
        m_why = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return;
    }
    QByteArray line;
    waitUntil([&] {
        line += m_daemon.readAllStandardOutput();
        return line.contains('\n') || m_daemon.state() == QProcess::NotRunning;
    });
    m_address = QString::fromUtf8(line.left(line.indexOf('\n'))).trimmed();
    if (m_address.isEmpty())
        m_why = QStringLiteral("dbus-daemon gave no address: ") + QString::fromUtf8(m_daemon.readAllStandardError());
    m_connectionName = QStringLiteral("test-session-bus-%1").arg(connections.fetchAndAddRelaxed(1));
}

SessionBus::~SessionBus()
{
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(kWaitMs))
            m_daemon.kill();
        m_daemon.waitForFinished(kWaitMs);
    }
}

QDBusConnection SessionBus::connection() const
{
    return QDBusConnection::connectToBus(m_address, m_connectionName);
}

} // namespace testsupport
