#pragma once

#include "hooks/globalhooks.h"

#include <QObject>

#include <functional>

class QKeyEvent;

// The hub of the global keyboard hooks: every key event of the desktop goes
// to each installed keyboard hook instance (see globalhooks.h) as a value on
// the one signal, named by the instance it is for; winKey is its virtual
// key. A consumer listens for its instance with listen().
class GlobalKeyEvent : public QObject {
    Q_OBJECT
public:
    // The process's one instance, created on first use.
    static GlobalKeyEvent* instance();

    using Receiver = std::function<void(const QKeyEvent& event, int winKey)>;
    // Calls receiver, at once and on the interface thread, with the events of
    // the hook instance hook until context goes or the connection is cut.
    static QMetaObject::Connection listen(KeyHook hook, const QObject* context, const Receiver& receiver);

signals:
    void keyEvent(KeyHook hook, const QKeyEvent& event, int winKey);

private:
    friend class HookChain;
    GlobalKeyEvent() = default;
    // Whether anything listens, so that no event is made for nobody.
    bool heard() const;
};
