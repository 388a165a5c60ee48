#include "control/controlclient.h"

#include "control/controlservice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <cstdio>

#include <signal.h>

namespace {

// A first start on a busy machine (fonts, the desktop's checks, scripts
// listed) can take long; the request waits rather than failing a start that
// would have succeeded.
constexpr int kStartWaitMs = 60000;
constexpr int kCallTimeoutMs = 30000;

void sayRefused(const QString& text)
{
    std::fprintf(stderr, "tarnwick: %s\n", qUtf8Printable(text));
}

bool isOnBus(const QDBusConnection& bus)
{
    return bus.interface()->isServiceRegistered(QString::fromLatin1(ControlService::kService)).value();
}

bool processLives(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Starts the program and waits until its service appears, it ends, or the
// limit passes; the reason when it did not appear.
QString startProgram(const QDBusConnection& bus, const QString& programPath)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(programPath, {}, QString(), &pid))
        return QStringLiteral("cannot start %1").arg(programPath);
    QDBusServiceWatcher watcher(QString::fromLatin1(ControlService::kService), bus,
                                QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    // The program may end instead (no display, another copy holds the
    // display): checked now and then, since a detached process sends no word.
    QTimer check;
    const QDeadlineTimer deadline(kStartWaitMs);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (isOnBus(bus) || !processLives(pid) || deadline.hasExpired())
            loop.quit();
    });
    check.start(200);
    if (!isOnBus(bus))
        loop.exec();
    if (isOnBus(bus))
        return QString();
    if (!processLives(pid))
        return QStringLiteral("Tarnwick ended before it could take the request (see its messages)");
    return QStringLiteral("Tarnwick did not appear on the session bus within %1 seconds").arg(kStartWaitMs / 1000);
}

} // namespace

int runControlCommand(const ControlCommand& command, const QString& programPath)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        sayRefused(QStringLiteral("no session bus to reach Tarnwick through: %1").arg(bus.lastError().message()));
        return 1;
    }
    if (!isOnBus(bus)) {
        if (command.kind == ControlCommand::Kind::Status) {
            std::printf("not running\n");
            return 0;
        }
        if (!command.startsProgram) {
            sayRefused(QStringLiteral("Tarnwick is not running."));
            return 1;
        }
        const QString why = startProgram(bus, programPath);
        if (!why.isEmpty()) {
            sayRefused(why);
            return 1;
        }
    }

    QDBusInterface tarnwick(QString::fromLatin1(ControlService::kService), QString::fromLatin1(ControlService::kPath),
                            QString::fromLatin1(ControlService::kInterface), bus);
    tarnwick.setTimeout(kCallTimeoutMs);
    if (command.kind == ControlCommand::Kind::Status) {
        const QString state = tarnwick.property("State").toString();
        if (state.isEmpty()) {
            sayRefused(QStringLiteral("Tarnwick did not say its state: %1").arg(tarnwick.lastError().message()));
            return 1;
        }
        const QString name = tarnwick.property("RunName").toString();
        std::printf("%s\n", qUtf8Printable(name.isEmpty() ? state : state + ' ' + name));
        return 0;
    }
    QList<QVariant> arguments;
    for (const QString& argument : command.arguments)
        arguments << argument;
    const QDBusMessage reply = tarnwick.callWithArgumentList(QDBus::Block, command.method, arguments);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        sayRefused(reply.errorMessage());
        return 1;
    }
    return 0;
}
