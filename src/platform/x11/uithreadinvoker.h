#pragma once

#include <QObject>

#include <functional>

namespace platform::x11 {

// Carries work to the thread this object lives on (the user-interface
// thread) and waits for it there. Called on that thread itself, the work runs
// at once, so the thread never waits for itself.
class UiThreadInvoker : public QObject {
    Q_OBJECT
public:
    explicit UiThreadInvoker(QObject* parent = nullptr);

    // False when the work could not be delivered (no application object to
    // run the user-interface thread's event loop).
    bool call(const std::function<void()>& work);
};

} // namespace platform::x11
