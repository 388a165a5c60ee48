#include "support/openboxguard.h"

#include "support/waits.h"

#include "platform/x11/x11connection.h"

#include <X11/Xatom.h>

#include "platform/x11/xproperty.h"

namespace testsupport {

namespace {

using platform::x11::X11Connection;
using platform::x11::XProperty;

Window supportingWindow(Display* display, Window window, Atom check)
{
    const std::vector<unsigned long> values = XProperty::read(display, window, check, XA_WINDOW, 16).values();
    return values.size() == 1 ? Window(values.front()) : None;
}

// A window manager that follows the Extended Window Manager Hints names a
// window of its own on the root, which names itself again; a stale name
// left by an earlier manager points at a window that is gone.
bool managerAnnounced(X11Connection& connection)
{
    Display* display = connection.display();
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window named = supportingWindow(display, connection.root(), check);
    return named != None && supportingWindow(display, named, check) == named;
}

// Openbox announces itself before it is done starting, and drops the map
// requests that come in meanwhile. A request that only its event loop
// answers tells when windows will be managed: frame extents for a window of
// ours, asked for again until they come.
bool managerAnswers(X11Connection& connection)
{
    Display* display = connection.display();
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const Window window = XCreateSimpleWindow(display, connection.root(), 0, 0, 10, 10, 0, 0, 0);
    const bool answered = waitUntil([&] {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = request;
        event.xclient.format = 32;
        XSendEvent(display, connection.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display, False);
        return waitUntil([&] { return XProperty::read(display, window, extents).exists(); }, 250);
    });
    XDestroyWindow(display, window);
    XSync(display, False);
    return answered;
}

} // namespace

OpenboxGuard::OpenboxGuard()
{
    QString why;
    const auto connection = X11Connection::open(qgetenv("DISPLAY"), &why);
    if (!connection) {
        m_error = why;
        return;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_process.waitForStarted(kWaitMs)) {
        m_error = QStringLiteral("cannot start openbox: %1").arg(m_process.errorString());
        return;
    }
    m_running = waitUntil([&] {
        return m_process.state() == QProcess::Running && managerAnnounced(*connection);
    }) && managerAnswers(*connection);
    if (!m_running)
        m_error = QStringLiteral("openbox did not take over the screen");
}

OpenboxGuard::~OpenboxGuard()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(kWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(kWaitMs);
    }
}

} // namespace testsupport
