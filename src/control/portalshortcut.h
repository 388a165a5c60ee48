#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// One shortcut as the GlobalShortcuts portal carries it, the D-Bus structure
// (sa{sv}): its id and its properties ("description", "preferred_trigger"
// asked for; "trigger_description" answered).
struct PortalShortcut {
    QString id;
    QVariantMap properties;

    // Registers the structure and its list with the D-Bus type system; once
    // per process, before the first call that carries them.
    static void registerType();
};

using PortalShortcuts = QList<PortalShortcut>;

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut);

Q_DECLARE_METATYPE(PortalShortcut)
Q_DECLARE_METATYPE(PortalShortcuts)
