#pragma once

#include <QObject>

class QMouseEvent;
class QWheelEvent;

// The signal hub of the global mouse hooks: each installed mouse hook instance
// (see globalhooks.h) emits its own mouse signal for every move, press and
// release of the desktop's pointer, and its own wheel signal for every wheel
// step. The event belongs to the receiver, which deletes it.
class GlobalMouseEvent : public QObject {
    Q_OBJECT
public:
    // The process's one instance, created on first use.
    static GlobalMouseEvent* instance();

signals:
    void mouseEvent(QMouseEvent* event);
    void wheelEvent(QWheelEvent* event);
    void conMouseEvent(QMouseEvent* event);
    void conWheelEvent(QWheelEvent* event);
    void hongMouseEvent(QMouseEvent* event);
    void hongWheelEvent(QWheelEvent* event);
    void addAreaMouseEvent(QMouseEvent* event);
    void addAreaWheelEvent(QWheelEvent* event);
    void getWinMouseEvent(QMouseEvent* event);
    void getWinWheelEvent(QWheelEvent* event);
    void getHWNDWinMouseEvent(QMouseEvent* event);
    void getHWNDWinWheelEvent(QWheelEvent* event);

private:
    friend class HookChain;
    GlobalMouseEvent() = default;
    // Emit the signal and delete the event when nothing receives it.
    void hand(void (GlobalMouseEvent::*signal)(QMouseEvent*), QMouseEvent* event);
    void hand(void (GlobalMouseEvent::*signal)(QWheelEvent*), QWheelEvent* event);
};
