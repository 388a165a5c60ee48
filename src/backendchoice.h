#pragma once

#include "platform/platform.h"

#include <QString>

#include <memory>

// The one place where the desktop backend is chosen. TARNWICK_PLATFORM=x11 or
// sim forces a backend; otherwise the real X11 desktop is used when it offers
// what the program needs, and the reason is kept when it does not.
class BackendChoice {
public:
    static BackendChoice fromEnvironment();

    bool isUsable() const { return m_backend != nullptr; }
    QString whyNot() const { return m_whyNot; }
    // True for the simulated desktop; it draws its widgets offscreen when no
    // display exists.
    bool isSimulated() const { return m_simulated; }

    // Hands over the chosen backend, once.
    std::unique_ptr<platform::Platform> take();

private:
    std::unique_ptr<platform::Platform> m_backend;
    QString m_whyNot;
    bool m_simulated = false;
};
