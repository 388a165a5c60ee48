#include "platform/x11/x11connection.h"

#include <QLoggingCategory>

#include <mutex>
#include <unordered_map>

#include <X11/Xlib.h>
#include <X11/Xlibint.h>

#include <unistd.h>

namespace platform::x11 {

namespace {

Q_LOGGING_CATEGORY(lcX11, "tarnwick.x11")

// Xlib hands an error to the connection's extension hooks before the
// process-wide handler, and Qt replaces that global handler with its own when
// it connects. A hook per connection keeps our errors ours, whatever Qt does.
std::mutex& registryMutex()
{
    static std::mutex m;
    return m;
}

std::unordered_map<Display*, std::atomic<quint64>*>& registry()
{
    static std::unordered_map<Display*, std::atomic<quint64>*> r;
    return r;
}

int countError(Display* display, xError* error, XExtCodes*, int* result)
{
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        const auto it = registry().find(display);
        if (it == registry().end())
            return False;
        ++*it->second;
    }
    qCDebug(lcX11, "X error %d (request %d.%d, resource 0x%lx) ignored", int(error->errorCode),
            int(error->majorCode), int(error->minorCode), static_cast<unsigned long>(error->resourceID));
    *result = 0;
    return True;
}

// Once the server has gone nothing can be sent or released any more, and
// Xlib's own exit would run the destructors of every static under the threads
// still using them (seen to crash, and to hang on a thread that never
// returned, keeping the single-instance lock). Ending at once leaves the
// kernel to let go of what the process holds.
void serverGone(Display*, void*)
{
    static const char kLine[] = "tarnwick: the X server went away; ending now\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    _exit(1);
}

} // namespace

std::unique_ptr<X11Connection> X11Connection::open(const QByteArray& name, QString* whyNot)
{
    Display* display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    if (!display) {
        if (whyNot)
            *whyNot = QStringLiteral("cannot open X display '%1'")
                          .arg(QString::fromLocal8Bit(XDisplayName(name.isEmpty() ? nullptr : name.constData())));
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(display));
}

X11Connection::X11Connection(Display* display)
    : m_display(display), m_root(DefaultRootWindow(display)), m_screen(DefaultScreen(display))
{
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        registry()[m_display] = &m_errors;
    }
    if (XExtCodes* codes = XAddExtension(m_display))
        XESetError(m_display, codes->extension, countError);
    XSetIOErrorExitHandler(m_display, &serverGone, nullptr);
}

X11Connection::~X11Connection()
{
    // Errors still in flight are counted while the hook is registered; the
    // entry goes before the display is freed, so that a connection opened
    // meanwhile at the same address is never unregistered by mistake.
    XSync(m_display, False);
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        registry().erase(m_display);
    }
    XCloseDisplay(m_display);
}

QByteArray X11Connection::name() const
{
    return QByteArray(DisplayString(m_display));
}

QSize X11Connection::rootSize() const
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(m_display, m_root, &root, &x, &y, &width, &height, &border, &depth))
        return QSize(DisplayWidth(m_display, m_screen), DisplayHeight(m_display, m_screen));
    return QSize(int(width), int(height));
}

} // namespace platform::x11
