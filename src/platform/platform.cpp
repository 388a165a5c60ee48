#include "platform/platform.h"

#include <QtGlobal>

namespace platform {

namespace {
// Held as a plain pointer on purpose: the installed backend lives until the
// process ends, because workers that still run at exit keep injecting through
// it while static destructors run.
Platform* g_installed = nullptr;
} // namespace

Platform& current()
{
    Q_ASSERT_X(g_installed, "platform::current", "no platform backend installed");
    return *g_installed;
}

bool isInstalled()
{
    return g_installed != nullptr;
}

std::unique_ptr<Platform> install(std::unique_ptr<Platform> backend)
{
    std::unique_ptr<Platform> previous(g_installed);
    g_installed = backend.release();
    return previous;
}

} // namespace platform
