#include "platform/x11/x11shmimage.h"

#include "platform/x11/x11connection.h"
#include "platform/x11/x11errortrap.h"

#include <cerrno>
#include <cstring>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace platform::x11 {

namespace {

void* const kNotAttached = reinterpret_cast<void*>(-1);

QString systemError(const char* call)
{
    return QStringLiteral("%1 failed: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

struct X11ShmImage::Segment {
    XShmSegmentInfo info{};
};

X11ShmImage::X11ShmImage(X11Connection& connection)
    : m_connection(connection)
    , m_segment(std::make_unique<Segment>())
{
    m_segment->info.shmid = -1;
    m_segment->info.shmaddr = static_cast<char*>(kNotAttached);
}

std::unique_ptr<X11ShmImage> X11ShmImage::create(X11Connection& connection, int width, int height, QString* whyNot)
{
    Display* display = connection.display();
    const int screen = connection.screen();
    std::unique_ptr<X11ShmImage> shm(new X11ShmImage(connection));
    XShmSegmentInfo& segment = shm->m_segment->info;
    shm->m_image = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                                   ZPixmap, nullptr, &segment, unsigned(width), unsigned(height));
    if (!shm->m_image) {
        *whyNot = QStringLiteral("XShmCreateImage failed");
        return nullptr;
    }
    segment.shmid = shmget(IPC_PRIVATE, size_t(shm->m_image->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
    if (segment.shmid < 0) {
        *whyNot = systemError("shmget");
        return nullptr;
    }
    segment.shmaddr = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    if (segment.shmaddr == kNotAttached) {
        *whyNot = systemError("shmat");
        return nullptr;
    }
    shm->m_image->data = segment.shmaddr;
    segment.readOnly = False;
    const X11ErrorTrap trap(connection);
    const bool requested = XShmAttach(display, &segment);
    shm->m_attached = requested && !trap.failed();
    if (!shm->m_attached) {
        *whyNot = QStringLiteral("the X server cannot attach shared memory");
        return nullptr;
    }
    // Both sides hold it now; it goes when both let go.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    segment.shmid = -1;
    return shm;
}

X11ShmImage::~X11ShmImage()
{
    XShmSegmentInfo& segment = m_segment->info;
    if (m_attached) {
        XShmDetach(m_connection.display(), &segment);
        XSync(m_connection.display(), False);
    }
    if (m_image) {
        // The pixels belong to the segment, not to Xlib's allocator.
        m_image->data = nullptr;
        XDestroyImage(m_image);
    }
    if (segment.shmaddr != kNotAttached)
        shmdt(segment.shmaddr);
    if (segment.shmid >= 0)
        shmctl(segment.shmid, IPC_RMID, nullptr);
}

XImage* X11ShmImage::image() const
{
    return m_image;
}

int X11ShmImage::width() const
{
    return m_image->width;
}

int X11ShmImage::height() const
{
    return m_image->height;
}

} // namespace platform::x11
