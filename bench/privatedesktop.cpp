#include "privatedesktop.h"

#include "platform/platform.h"

#include <cstdio>

PrivateDesktop::PrivateDesktop(const char* program, std::unique_ptr<testsupport::XvfbServer> server)
    : m_program(program)
    , m_server(std::move(server))
{
}

std::unique_ptr<PrivateDesktop> PrivateDesktop::start(const char* program)
{
    QString why;
    auto server = testsupport::XvfbServer::start(
        {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24")}, &why);
    if (!server) {
        std::fprintf(stderr, "%s: cannot start a private X server: %s\n", program, qPrintable(why));
        return nullptr;
    }
    qputenv("DISPLAY", server->display());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::unique_ptr<PrivateDesktop>(new PrivateDesktop(program, std::move(server)));
}

std::unique_ptr<platform::x11::X11Platform> PrivateDesktop::backend() const
{
    QString why;
    auto backend = platform::x11::X11Platform::create(&why);
    if (!backend)
        std::fprintf(stderr, "%s: %s\n", m_program, qPrintable(why));
    return backend;
}

bool PrivateDesktop::installBackend() const
{
    auto real = backend();
    if (!real)
        return false;
    platform::install(std::move(real));
    return true;
}
