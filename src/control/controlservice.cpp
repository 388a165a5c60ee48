#include "control/controlservice.h"

#include "control/runcontrol.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

const char* const ControlService::kService = "org.tarnwick.Tarnwick";
const char* const ControlService::kPath = "/org/tarnwick/Tarnwick";
const char* const ControlService::kInterface = "org.tarnwick.Tarnwick";

namespace {

// The run's description in refusals: what the user knows it as.
QString described(RunKind kind)
{
    switch (kind) {
    case RunKind::Clicker:
        return QStringLiteral("the clicker");
    case RunKind::Keys:
        return QStringLiteral("the key presser");
    case RunKind::Script:
        return QStringLiteral("a macro script");
    case RunKind::Recorded:
        return QStringLiteral("a recorded script");
    case RunKind::Recording:
        return QStringLiteral("a recording");
    }
    return QString();
}

bool isScriptKind(RunKind kind)
{
    return kind == RunKind::Script || kind == RunKind::Recorded;
}

} // namespace

ControlService::ControlService(RunControl& target, QObject* parent)
    : QObject(parent)
    , m_target(target)
{
}

bool ControlService::registerOn(const QDBusConnection& bus, QString* why)
{
    QDBusConnection connection = bus;
    if (!connection.isConnected()) {
        *why = QStringLiteral("no session bus: %1").arg(connection.lastError().message());
        return false;
    }
    if (!connection.registerObject(QString::fromLatin1(kPath), this,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                       | QDBusConnection::ExportAllProperties)) {
        *why = QStringLiteral("the object path is taken");
        return false;
    }
    // Not queued behind another holder: a second copy on the same bus (another
    // display of the same login) is refused at once and says so.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = connection.interface()->registerService(
        QString::fromLatin1(kService), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        connection.unregisterObject(QString::fromLatin1(kPath));
        *why = reply.isValid() ? QStringLiteral("another program holds the name %1").arg(QString::fromLatin1(kService))
                               : reply.error().message();
        return false;
    }
    m_busName = connection.name();
    return true;
}

QString ControlService::state() const
{
    return m_run ? runKindWord(m_run->kind) : QStringLiteral("idle");
}

QString ControlService::runName() const
{
    return m_run ? m_run->name : QString();
}

ControlRefusal ControlService::toggle(RunKind kind)
{
    if (m_run && m_run->kind == kind)
        return stop(kind);
    return start(kind);
}

ControlRefusal ControlService::start(RunKind kind, const QString& name)
{
    if (m_run)
        return ControlRefusal::busy(m_run->name.isEmpty() ? described(m_run->kind)
                                                          : described(m_run->kind) + " \"" + m_run->name + '"');
    if (m_target.dialogOpen())
        return ControlRefusal::dialogOpen();
    return m_target.start(kind, name);
}

ControlRefusal ControlService::stop(RunKind kind)
{
    const bool matches = m_run && (m_run->kind == kind || (isScriptKind(kind) && isScriptKind(m_run->kind)));
    if (!matches)
        return ControlRefusal::notRunning(described(kind));
    m_target.stop(m_run->kind);
    return ControlRefusal::none();
}

ControlRefusal ControlService::stopAny()
{
    if (!m_run)
        return {QStringLiteral("org.tarnwick.Tarnwick.Error.NotRunning"), QStringLiteral("Nothing is running.")};
    m_target.stop(m_run->kind);
    return ControlRefusal::none();
}

void ControlService::announceStarted(RunKind kind, const QString& name)
{
    m_run = Run{kind, name};
    emit RunStarted(runKindWord(kind), name);
    sendStateChanged();
}

void ControlService::announceEnded(RunKind kind, const QString& name, RunEnd end, const QString& reason)
{
    if (m_run && m_run->kind == kind)
        m_run.reset();
    emit RunEnded(runKindWord(kind), name, runEndWord(end), reason);
    sendStateChanged();
}

void ControlService::sendStateChanged()
{
    if (m_busName.isEmpty())
        return;
    QDBusMessage changed = QDBusMessage::createSignal(QString::fromLatin1(kPath),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    changed << QString::fromLatin1(kInterface)
            << QVariantMap{{QStringLiteral("State"), state()}, {QStringLiteral("RunName"), runName()}}
            << QStringList();
    QDBusConnection(m_busName).send(changed);
}

void ControlService::answer(const ControlRefusal& refusal)
{
    if (refusal.refused() && calledFromDBus())
        sendErrorReply(refusal.error, refusal.message);
}

void ControlService::ToggleClicker()
{
    answer(toggle(RunKind::Clicker));
}

void ControlService::StartClicker()
{
    answer(start(RunKind::Clicker));
}

void ControlService::StopClicker()
{
    answer(stop(RunKind::Clicker));
}

void ControlService::ToggleKeys()
{
    answer(toggle(RunKind::Keys));
}

void ControlService::StartKeys()
{
    answer(start(RunKind::Keys));
}

void ControlService::StopKeys()
{
    answer(stop(RunKind::Keys));
}

void ControlService::RunScript(const QString& name)
{
    answer(start(RunKind::Script, name));
}

void ControlService::RunRecording(const QString& name)
{
    answer(start(RunKind::Recorded, name));
}

void ControlService::StopScript()
{
    answer(stop(RunKind::Script));
}

void ControlService::StartRecording()
{
    answer(start(RunKind::Recording));
}

void ControlService::StopRecording()
{
    answer(stop(RunKind::Recording));
}

void ControlService::Stop()
{
    answer(stopAny());
}
