#pragma once

#include "hooks/globalhooks.h"

#include <QObject>

#include <functional>

class QMouseEvent;
class QWheelEvent;

// The hub of the global mouse hooks: every move, press and release of the
// desktop's pointer, and every wheel step, goes to each installed mouse hook
// instance (see globalhooks.h) as a value on one signal, named by the
// instance it is for. A consumer listens for its instance with listen().
class GlobalMouseEvent : public QObject {
    Q_OBJECT
public:
    // The process's one instance, created on first use.
    static GlobalMouseEvent* instance();

    using MouseReceiver = std::function<void(const QMouseEvent& event)>;
    using WheelReceiver = std::function<void(const QWheelEvent& event)>;
    // Call the receiver, at once and on the interface thread, with the events
    // of the hook instance hook until context goes or the connection is cut.
    static QMetaObject::Connection listen(MouseHook hook, const QObject* context, const MouseReceiver& receiver);
    static QMetaObject::Connection listenToWheel(MouseHook hook, const QObject* context,
                                                 const WheelReceiver& receiver);

signals:
    void mouseEvent(MouseHook hook, const QMouseEvent& event);
    void wheelEvent(MouseHook hook, const QWheelEvent& event);

private:
    friend class HookChain;
    GlobalMouseEvent() = default;
    // Whether anything listens, so that no event is made for nobody.
    bool heard() const;
};
