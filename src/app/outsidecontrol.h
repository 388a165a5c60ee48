#pragma once

#include "control/runcontrol.h"

#include <QDBusConnection>
#include <QMap>
#include <QObject>

class ControlService;
class GlobalShortcutsPortal;
class MainWidget;

// Connects the control from outside to the pages: the service on the session
// bus starts and stops the runs through the pages' own entry points, hears
// of their starts and ends from the pages' signals, and where the program
// cannot hear its hot-keys itself, the desktop's shortcut portal carries them
// (else the hot-key dialog offers the command line to bind in the desktop's
// settings).
class OutsideControl : public QObject, public RunControl {
    Q_OBJECT
public:
    explicit OutsideControl(MainWidget& window, QObject* parent = nullptr);

    // Offers the service on the bus (a failure is logged: the window works
    // without it) and finds a way for the hot-keys when the program cannot
    // hear them. TARNWICK_HOTKEYS=desktop asks for the desktop's shortcuts
    // even where it could.
    void start(const QDBusConnection& bus);

    ControlService& service() const { return *m_service; }

    bool dialogOpen() const override;
    ControlRefusal start(RunKind kind, const QString& name) override;
    void stop(RunKind kind) override;

private:
    void connectPages();
    void useDesktopShortcuts();
    void offerCommandLine(const QString& why);
    void onShortcutsBound(const QMap<QString, QString>& triggers);
    void onShortcutActivated(const QString& id);

    MainWidget& m_window;
    ControlService* m_service;
    GlobalShortcutsPortal* m_portal = nullptr;
    QDBusConnection m_bus;
};
