#include "platform/x11/x11platform.h"

#include "platform/x11/qtuiservices.h"
#include "platform/x11/realclock.h"
#include "platform/x11/x11connection.h"
#include "platform/x11/x11inputinjector.h"
#include "platform/x11/x11inputobserver.h"
#include "platform/x11/x11keyboardlayout.h"
#include "platform/x11/x11screencapture.h"
#include "platform/x11/x11windowsystem.h"

#include <QStringList>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>

namespace platform::x11 {

namespace {

QString missingDisplayReason()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("DISPLAY is not set but WAYLAND_DISPLAY is: a pure Wayland session is not "
                              "supported; Tarnwick needs an X11 display (an X server, or XWayland with "
                              "DISPLAY set)");
    return QStringLiteral("DISPLAY is not set: Tarnwick needs an X11 display");
}

// Names every missing extension with what the program cannot do without it.
QString missingExtensions(X11Connection& connection)
{
    Display* display = connection.display();
    QStringList missing;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        missing << QStringLiteral("the XTEST extension, which Tarnwick needs to synthesise mouse and keyboard input");
    if (!XRecordQueryVersion(display, &major, &minor))
        missing << QStringLiteral("the RECORD extension, which Tarnwick needs to observe hot-keys and record input");
    if (missing.isEmpty())
        return {};
    return QStringLiteral("the X server on '%1' lacks %2")
        .arg(QString::fromLocal8Bit(connection.name()), missing.join(QStringLiteral("; it also lacks ")));
}

} // namespace

std::unique_ptr<X11Platform> X11Platform::create(QString* whyNot)
{
    const QByteArray displayName = qgetenv("DISPLAY");
    QString reason;
    if (displayName.isEmpty())
        reason = missingDisplayReason();
    // Each part of the backend uses its connection on its own threads.
    XInitThreads();
    std::unique_ptr<X11Connection> injection;
    std::unique_ptr<X11Connection> windows;
    std::unique_ptr<X11Connection> screen;
    if (reason.isEmpty())
        injection = X11Connection::open(displayName, &reason);
    if (injection)
        reason = missingExtensions(*injection);
    if (reason.isEmpty())
        windows = X11Connection::open(displayName, &reason);
    std::unique_ptr<X11KeyboardLayout> layout;
    if (reason.isEmpty())
        layout = X11KeyboardLayout::open(displayName, &reason);
    if (reason.isEmpty())
        screen = X11Connection::open(displayName, &reason);
    if (!reason.isEmpty()) {
        if (whyNot)
            *whyNot = reason;
        return nullptr;
    }
    return std::unique_ptr<X11Platform>(new X11Platform(displayName,
                                                        std::make_unique<X11InputInjector>(std::move(injection)),
                                                        std::make_unique<X11WindowSystem>(std::move(windows)),
                                                        std::move(layout),
                                                        std::make_unique<X11ScreenCapture>(std::move(screen))));
}

X11Platform::X11Platform(QByteArray displayName, std::unique_ptr<X11InputInjector> input,
                         std::unique_ptr<X11WindowSystem> windows, std::unique_ptr<X11KeyboardLayout> layout,
                         std::unique_ptr<X11ScreenCapture> screen)
    : m_displayName(std::move(displayName)),
      m_input(std::move(input)),
      m_windows(std::move(windows)),
      m_layout(std::move(layout)),
      m_observer(std::make_unique<X11InputObserver>(m_displayName, *m_layout)),
      m_screen(std::move(screen)),
      m_ui(std::make_unique<QtUiServices>()),
      m_clock(std::make_unique<RealClock>())
{
}

X11Platform::~X11Platform() = default;

QString X11Platform::name() const
{
    return QStringLiteral("x11");
}

InputInjector& X11Platform::input()
{
    return *m_input;
}

InputObserver& X11Platform::observer()
{
    return *m_observer;
}

KeyboardLayout& X11Platform::keyboardLayout()
{
    return *m_layout;
}

WindowSystem& X11Platform::windows()
{
    return *m_windows;
}

ScreenCapture& X11Platform::screen()
{
    return *m_screen;
}

UiServices& X11Platform::ui()
{
    return *m_ui;
}

Clock& X11Platform::clock()
{
    return *m_clock;
}

} // namespace platform::x11
