#include "control/globalshortcutsportal.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal answers 0 for success, 1 when the user cancelled, 2 otherwise.
QString responseProblem(uint response)
{
    return response == 1 ? QStringLiteral("the desktop's dialog was cancelled")
                         : QStringLiteral("the desktop refused (response %1)").arg(response);
}

QString pathText(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

GlobalShortcutsPortal::GlobalShortcutsPortal(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    PortalShortcut::registerType();
}

bool GlobalShortcutsPortal::isAvailable() const
{
    if (!m_bus.isConnected() || !m_bus.interface()->isServiceRegistered(kService).value())
        return false;
    // The desktop portal may run without this interface (older desktops).
    QDBusMessage introspect = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    const QDBusMessage reply = m_bus.call(introspect);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toString().contains(kInterface);
}

void GlobalShortcutsPortal::bind(const PortalShortcuts& shortcuts)
{
    m_shortcuts = shortcuts;
    m_step = Step::CreatingSession;
    const QString token = QStringLiteral("tarnwick%1").arg(++m_tokens);
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("session_handle_token"), QStringLiteral("tarnwick")}};
    request(QStringLiteral("CreateSession"), {options}, token);
}

void GlobalShortcutsPortal::bindInSession()
{
    m_step = Step::Binding;
    const QString token = QStringLiteral("tarnwick%1").arg(++m_tokens);
    const QVariantMap options{{QStringLiteral("handle_token"), token}};
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(m_shortcuts), QString(), options},
            token);
}

void GlobalShortcutsPortal::request(const QString& method, const QList<QVariant>& arguments, const QString& token)
{
    // The request's path is made of our unique name (":1.42" as "1_42") and
    // the token we chose.
    QString sender = m_bus.baseService();
    sender.remove(0, 1).replace('.', '_');
    listenForResponse(kPath + QStringLiteral("/request/") + sender + '/' + token);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *done;
        if (reply.isError()) {
            fail(QStringLiteral("%1: %2").arg(method, reply.error().message()));
            return;
        }
        // A portal older than the token scheme names another path.
        if (reply.value().path() != m_requestPath)
            listenForResponse(reply.value().path());
    });
}

void GlobalShortcutsPortal::listenForResponse(const QString& path)
{
    stopListening();
    m_requestPath = path;
    m_bus.connect(kService, path, kRequestInterface, QStringLiteral("Response"), this,
                  SLOT(onResponse(uint, QVariantMap)));
}

void GlobalShortcutsPortal::stopListening()
{
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(kService, m_requestPath, kRequestInterface, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
    m_requestPath.clear();
}

void GlobalShortcutsPortal::onResponse(uint response, const QVariantMap& results)
{
    stopListening();
    if (response != 0) {
        fail(responseProblem(response));
        return;
    }
    if (m_step == Step::CreatingSession) {
        m_session = pathText(results.value(QStringLiteral("session_handle")));
        if (m_session.isEmpty()) {
            fail(QStringLiteral("the portal made a session without a handle"));
            return;
        }
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                      SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("Deactivated"), this,
                      SLOT(onDeactivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        bindInSession();
        return;
    }
    if (m_step == Step::Binding) {
        m_step = Step::Bound;
        PortalShortcuts given;
        const QVariant shortcuts = results.value(QStringLiteral("shortcuts"));
        if (shortcuts.canConvert<QDBusArgument>())
            shortcuts.value<QDBusArgument>() >> given;
        QMap<QString, QString> triggers;
        for (const PortalShortcut& shortcut : given)
            triggers.insert(shortcut.id, shortcut.properties.value(QStringLiteral("trigger_description")).toString());
        emit bound(triggers);
    }
}

void GlobalShortcutsPortal::onActivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                        const QVariantMap&)
{
    if (session.path() == m_session)
        emit activated(id);
}

void GlobalShortcutsPortal::onDeactivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                          const QVariantMap&)
{
    if (session.path() == m_session)
        emit deactivated(id);
}

void GlobalShortcutsPortal::fail(const QString& reason)
{
    stopListening();
    m_step = Step::Idle;
    qWarning("global shortcuts portal: %s", qUtf8Printable(reason));
    emit failed(reason);
}
