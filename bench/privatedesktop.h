#pragma once

#include "platform/x11/x11platform.h"
#include "support/xvfbserver.h"

#include <memory>

// The X server of a benchmark that injects input: a private one, so that
// nothing the benchmark does reaches the user's desktop.
class PrivateDesktop {
public:
    // Starts the server and points this process at it (DISPLAY, and Qt
    // drawing nothing on screen). Null, with the reason on standard error
    // under the program's name, when the server cannot start.
    static std::unique_ptr<PrivateDesktop> start(const char* program);

    QByteArray display() const { return m_server->display(); }

    // The real backend on that server, or null with the reason printed.
    // The application object must exist.
    std::unique_ptr<platform::x11::X11Platform> backend() const;
    // Installs that backend as the program's desktop; false when there is
    // none.
    bool installBackend() const;

private:
    PrivateDesktop(const char* program, std::unique_ptr<testsupport::XvfbServer> server);

    const char* m_program;
    std::unique_ptr<testsupport::XvfbServer> m_server;
};
