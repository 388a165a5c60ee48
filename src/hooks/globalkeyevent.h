#pragma once

#include <QObject>

class QKeyEvent;

// The signal hub of the global keyboard hooks: each installed keyboard hook
// instance (see globalhooks.h) emits its own signal for every key event of the
// desktop. The event belongs to the receiver, which deletes it; winKey is the
// event's virtual key.
class GlobalKeyEvent : public QObject {
    Q_OBJECT
public:
    // The process's one instance, created on first use.
    static GlobalKeyEvent* instance();

signals:
    void keyEvent(QKeyEvent* event, int winKey);
    void conCliKeyEvent(QKeyEvent* event, int winKey);
    void hongHotKeyEvent(QKeyEvent* event, int winKey);
    void keyClickHotKeyEvent(QKeyEvent* event, int winKey);
    void choKKeyEvent(QKeyEvent* event, int winKey);

private:
    friend class HookChain;
    GlobalKeyEvent() = default;
    // Emits the signal and deletes the event when nothing receives it.
    void hand(void (GlobalKeyEvent::*signal)(QKeyEvent*, int), QKeyEvent* event, int winKey);
};
