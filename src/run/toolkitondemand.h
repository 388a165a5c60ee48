#pragma once

#include "platform/platform.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// The desktop backend as tarnwick-run uses it: every call passes straight to
// the backend, except the clipboard and message boxes, which need Qt's widget
// application running on the main thread. Creating that application (display
// plugin, fonts, input methods) costs more than all the rest of a start, and
// most scripts never show a box, so it is made only when a script first asks:
// the asking worker calls wanted() and waits until the main thread has made
// it (started()) or will not (refused()).
class ToolkitOnDemand : public platform::Platform, private platform::UiServices {
public:
    ToolkitOnDemand(std::unique_ptr<platform::Platform> backend, std::function<void()> wanted);

    // Main thread: the application exists now and runs its event loop soon.
    void started();
    // Main thread: no application will be made; waiting workers go on without.
    void refused();

    QString name() const override { return m_backend->name(); }
    platform::InputInjector& input() override { return m_backend->input(); }
    platform::InputObserver& observer() override { return m_backend->observer(); }
    platform::KeyboardLayout& keyboardLayout() override { return m_backend->keyboardLayout(); }
    platform::WindowSystem& windows() override { return m_backend->windows(); }
    platform::ScreenCapture& screen() override { return m_backend->screen(); }
    platform::UiServices& ui() override { return *this; }
    platform::Clock& clock() override { return m_backend->clock(); }

private:
    enum class State { Absent, Wanted, Started, Refused };

    bool setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void messageBox(const QString& title, const QString& text) override;

    // Asks for the application once and waits for the main thread's answer.
    void awaitToolkit();

    std::unique_ptr<platform::Platform> m_backend;
    std::function<void()> m_wanted;
    std::mutex m_mutex;
    std::condition_variable m_answered;
    State m_state = State::Absent;
};
