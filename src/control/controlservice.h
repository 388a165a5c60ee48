#pragma once

#include "control/controlrefusal.h"
#include "control/runkind.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

#include <optional>

class RunControl;

// The program's control from outside, on the user's session bus as
// org.tarnwick.Tarnwick at /org/tarnwick/Tarnwick: the desktop's shortcut
// settings, a mouse's side button or another script start and stop the runs
// here instead of through a global key the program would have to hear.
// Requests are checked here (nothing starts under a dialog or beside another
// run; a stop needs its run) and carried out by the pages through RunControl;
// a refusal is a named D-Bus error with a sentence, never a silent nothing.
class ControlService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tarnwick.Tarnwick")
    // "idle" or the kind of the run ("clicker", "keys", "script", "recorded",
    // "recording"); RunName is the script's name for the script kinds.
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(QString RunName READ runName)
public:
    static const char* const kService;
    static const char* const kPath;
    static const char* const kInterface;

    explicit ControlService(RunControl& target, QObject* parent = nullptr);

    // Registers the object and the name on the connection; false, with the
    // reason, when either is refused (another copy on the same bus holds it).
    bool registerOn(const QDBusConnection& bus, QString* why);

    QString state() const;
    QString runName() const;

    // The requests, for callers inside the program; the bus slots below
    // answer with their refusals.
    ControlRefusal toggle(RunKind kind);
    ControlRefusal start(RunKind kind, const QString& name = QString());
    ControlRefusal stop(RunKind kind);
    ControlRefusal stopAny();

    // What the pages report; kept as the state and sent as signals.
    void announceStarted(RunKind kind, const QString& name);
    void announceEnded(RunKind kind, const QString& name, RunEnd end, const QString& reason);

public slots:
    void ToggleClicker();
    void StartClicker();
    void StopClicker();
    void ToggleKeys();
    void StartKeys();
    void StopKeys();
    void RunScript(const QString& name);
    void RunRecording(const QString& name);
    void StopScript();
    void StartRecording();
    void StopRecording();
    void Stop();

signals:
    void RunStarted(const QString& what, const QString& name);
    // how: "finished", "stopped" or "failed"; reason: why it failed.
    void RunEnded(const QString& what, const QString& name, const QString& how, const QString& reason);

private:
    struct Run {
        RunKind kind;
        QString name;
    };

    void answer(const ControlRefusal& refusal);
    void sendStateChanged();

    RunControl& m_target;
    std::optional<Run> m_run;
    QString m_busName;
};
