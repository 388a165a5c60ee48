// A stand-in for the desktop's GlobalShortcuts portal on a private session
// bus, written from the portal's documentation: it answers CreateSession,
// BindShortcuts and ListShortcuts through request objects
// (org.freedesktop.portal.Request.Response) and, on the line "activate ID"
// on its standard input, sends Activated and Deactivated for the session.
// It binds every shortcut to "Ctrl+Alt+" and the id's first letter.
// It prints what happened, one line each:
//   ready
//   session <session handle>
//   bind <id> <description>
//   list
//   activated <id>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

struct Shortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Shortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Shortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

void say(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

Q_DECLARE_METATYPE(Shortcut)
Q_DECLARE_METATYPE(QList<Shortcut>)

class Portal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
public:
    QString session() const { return m_session; }

    void activate(const QString& id)
    {
        const QDBusObjectPath session(m_session);
        const qulonglong now = qulonglong(QDateTime::currentMSecsSinceEpoch());
        emit Activated(session, id, now, {});
        emit Deactivated(session, id, now, {});
        say("activated " + id);
    }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap& options)
    {
        const QString sender = senderPart();
        m_session = "/org/freedesktop/portal/desktop/session/" + sender + '/'
            + options.value("session_handle_token").toString();
        say("session " + m_session);
        return respond(options, {{"session_handle", m_session}});
    }

    QDBusObjectPath BindShortcuts(const QDBusObjectPath& session, const QList<Shortcut>& shortcuts,
                                  const QString& parentWindow, const QVariantMap& options)
    {
        Q_UNUSED(parentWindow);
        if (session.path() != m_session) {
            sendErrorReply(QDBusError::InvalidArgs, "no such session");
            return {};
        }
        m_bound.clear();
        for (Shortcut shortcut : shortcuts) {
            say("bind " + shortcut.id + ' ' + shortcut.properties.value("description").toString());
            shortcut.properties.insert("trigger_description", "Ctrl+Alt+" + shortcut.id.left(1).toUpper());
            m_bound << shortcut;
        }
        return respond(options, {{"shortcuts", QVariant::fromValue(m_bound)}});
    }

    QDBusObjectPath ListShortcuts(const QDBusObjectPath& session, const QVariantMap& options)
    {
        Q_UNUSED(session);
        say("list");
        return respond(options, {{"shortcuts", QVariant::fromValue(m_bound)}});
    }

signals:
    void Activated(const QDBusObjectPath& session_handle, const QString& shortcut_id, qulonglong timestamp,
                   const QVariantMap& options);
    void Deactivated(const QDBusObjectPath& session_handle, const QString& shortcut_id, qulonglong timestamp,
                     const QVariantMap& options);

private:
    QString senderPart() const
    {
        QString sender = message().service();
        return sender.remove(0, 1).replace('.', '_');
    }

    // The request object's path is answered at once; its Response follows
    // once that answer is out, as the documentation has it.
    QDBusObjectPath respond(const QVariantMap& options, const QVariantMap& results)
    {
        const QString request = "/org/freedesktop/portal/desktop/request/" + senderPart() + '/'
            + options.value("handle_token").toString();
        QTimer::singleShot(0, this, [request, results] {
            QDBusMessage response =
                QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
            response << 0u << results;
            QDBusConnection::sessionBus().send(response);
        });
        return QDBusObjectPath(request);
    }

    QString m_session;
    QList<Shortcut> m_bound;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
    Portal portal;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject("/org/freedesktop/portal/desktop", &portal,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        || !bus.registerService("org.freedesktop.portal.Desktop")) {
        std::fprintf(stderr, "stand-in: cannot register on the bus: %s\n", qUtf8Printable(bus.lastError().message()));
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &portal, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        for (const QString& line : QString::fromUtf8(buffer, int(n)).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith("activate "))
                portal.activate(line.mid(9).trimmed());
        }
    });
    say("ready");
    return app.exec();
}

#include "shortcutportalstandin.moc"
