#pragma once

#include "platform/clock.h"
#include "platform/inputinjector.h"
#include "platform/inputobserver.h"
#include "platform/keyboardlayout.h"
#include "platform/screencapture.h"
#include "platform/uiservices.h"
#include "platform/windowsystem.h"

#include <QString>

#include <memory>

namespace platform {

// One desktop backend: the real X11 desktop or the simulated one. Exactly one
// is installed at start-up, before any worker thread exists, and is only read
// afterwards.
class Platform {
public:
    virtual ~Platform() = default;

    virtual QString name() const = 0;
    virtual InputInjector& input() = 0;
    virtual InputObserver& observer() = 0;
    virtual KeyboardLayout& keyboardLayout() = 0;
    virtual WindowSystem& windows() = 0;
    virtual ScreenCapture& screen() = 0;
    virtual UiServices& ui() = 0;
    virtual Clock& clock() = 0;
};

// The installed backend. Calling it before install() is a programming error.
Platform& current();
bool isInstalled();

// Replaces the installed backend (tests install a fresh simulated desktop per
// case); returns the previous one.
std::unique_ptr<Platform> install(std::unique_ptr<Platform> backend);

} // namespace platform
