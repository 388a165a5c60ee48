#pragma once

#include "platform/platform.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform::x11 {

class X11InputInjector;
class X11InputObserver;
class X11KeyboardLayout;
class X11ScreenCapture;
class X11WindowSystem;
class QtUiServices;
class RealClock;

// The real desktop of an X server (or XWayland): XTest injection, window
// queries and messages, input observation through RECORD with the keyboard
// layout, screen capture, the clipboard and message boxes through Qt.
class X11Platform : public Platform {
public:
    // The desktop on $DISPLAY, or null with the reason in whyNot: no display,
    // a display that cannot be opened, or a server without the XTEST or
    // RECORD extension. Call it on the user-interface thread (before or after
    // the QApplication exists); clipboard and message boxes run there.
    static std::unique_ptr<X11Platform> create(QString* whyNot);

    ~X11Platform() override;

    QString name() const override;
    InputInjector& input() override;
    InputObserver& observer() override;
    KeyboardLayout& keyboardLayout() override;
    WindowSystem& windows() override;
    ScreenCapture& screen() override;
    UiServices& ui() override;
    Clock& clock() override;

    // The display this backend talks to, for further connections of one's
    // own (the input observer holds two).
    QByteArray displayName() const { return m_displayName; }

private:
    X11Platform(QByteArray displayName, std::unique_ptr<X11InputInjector> input,
                std::unique_ptr<X11WindowSystem> windows, std::unique_ptr<X11KeyboardLayout> layout,
                std::unique_ptr<X11ScreenCapture> screen);

    QByteArray m_displayName;
    std::unique_ptr<X11InputInjector> m_input;
    std::unique_ptr<X11WindowSystem> m_windows;
    std::unique_ptr<X11KeyboardLayout> m_layout;
    std::unique_ptr<X11InputObserver> m_observer;
    std::unique_ptr<X11ScreenCapture> m_screen;
    std::unique_ptr<QtUiServices> m_ui;
    std::unique_ptr<RealClock> m_clock;
};

} // namespace platform::x11
