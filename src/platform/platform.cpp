#include "platform/platform.h"

#include <QtGlobal>

namespace platform {

namespace {
std::unique_ptr<Platform>& slot()
{
    static std::unique_ptr<Platform> installed;
    return installed;
}
} // namespace

Platform& current()
{
    Q_ASSERT_X(slot(), "platform::current", "no platform backend installed");
    return *slot();
}

bool isInstalled()
{
    return slot() != nullptr;
}

std::unique_ptr<Platform> install(std::unique_ptr<Platform> backend)
{
    std::unique_ptr<Platform> previous = std::move(slot());
    slot() = std::move(backend);
    return previous;
}

} // namespace platform
