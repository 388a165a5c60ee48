#pragma once

#include "control/portalshortcut.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMap>
#include <QObject>


// The desktop's global shortcuts, through the GlobalShortcuts portal
// (org.freedesktop.portal.GlobalShortcuts on org.freedesktop.portal.Desktop):
// where the program cannot hear global keys itself, the desktop binds the
// keys and tells it when one is pressed. Each portal call answers with a
// request object whose Response signal carries the result; the signal is
// listened for before the call, at the path the request will have, so that
// a fast answer is not missed.
class GlobalShortcutsPortal : public QObject {
    Q_OBJECT
public:
    explicit GlobalShortcutsPortal(const QDBusConnection& bus, QObject* parent = nullptr);

    // Whether a portal with global shortcuts answers on the bus.
    bool isAvailable() const;
    // Creates a session and binds the shortcuts in it; ends in bound, with
    // the trigger the desktop chose for each id, or in failed.
    void bind(const PortalShortcuts& shortcuts);
    QString session() const { return m_session; }

signals:
    void bound(const QMap<QString, QString>& triggers);
    void failed(const QString& reason);
    void activated(const QString& id);
    void deactivated(const QString& id);

private slots:
    void onResponse(uint response, const QVariantMap& results);
    void onActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                     const QVariantMap& options);
    void onDeactivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                       const QVariantMap& options);

private:
    enum class Step { Idle, CreatingSession, Binding, Bound };

    // Calls a method of the portal that answers through a request object.
    void request(const QString& method, const QList<QVariant>& arguments, const QString& token);
    void listenForResponse(const QString& path);
    void stopListening();
    void fail(const QString& reason);
    void bindInSession();

    QDBusConnection m_bus;
    Step m_step = Step::Idle;
    PortalShortcuts m_shortcuts;
    QString m_requestPath;
    QString m_session;
    int m_tokens = 0;
};
