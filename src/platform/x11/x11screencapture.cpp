#include "platform/x11/x11screencapture.h"

#include "platform/x11/x11connection.h"
#include "platform/x11/x11shmimage.h"

#include <QLoggingCategory>
#include <QRect>

#include <cstring>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace platform::x11 {

namespace {

Q_LOGGING_CATEGORY(lcCapture, "tarnwick.x11.capture")

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDeleter>;

// How many bits a mask is shifted up, and how many it holds.
void maskShape(unsigned long mask, int* shift, int* bits)
{
    *shift = 0;
    *bits = 0;
    if (mask == 0)
        return;
    while (!(mask & 1)) {
        mask >>= 1;
        ++*shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++*bits;
    }
}

uchar channel(unsigned long pixel, unsigned long mask)
{
    int shift = 0;
    int bits = 0;
    maskShape(mask, &shift, &bits);
    if (bits == 0)
        return 0;
    const unsigned long value = (pixel & mask) >> shift;
    return uchar(bits >= 8 ? value >> (bits - 8) : value * 255 / ((1ul << bits) - 1));
}

// Copies an image of the root's format into the capture at (toX, toY).
void copyPixels(XImage* from, ScreenImage* to, int toX, int toY)
{
    const bool bgrx = from->bits_per_pixel == 32 && from->byte_order == LSBFirst && from->red_mask == 0xff0000
        && from->green_mask == 0xff00 && from->blue_mask == 0xff;
    for (int y = 0; y < from->height; ++y) {
        uchar* out = to->row(toY + y) + size_t(toX) * 4;
        if (bgrx) {
            std::memcpy(out, from->data + size_t(y) * from->bytes_per_line, size_t(from->width) * 4);
            continue;
        }
        for (int x = 0; x < from->width; ++x, out += 4) {
            const unsigned long pixel = XGetPixel(from, x, y);
            out[0] = channel(pixel, from->blue_mask);
            out[1] = channel(pixel, from->green_mask);
            out[2] = channel(pixel, from->red_mask);
            out[3] = 0xff;
        }
    }
}

} // namespace

X11ScreenCapture::X11ScreenCapture(std::unique_ptr<X11Connection> connection)
    : m_connection(std::move(connection))
{
    int major = 0;
    int minor = 0;
    Bool pixmaps = False;
    m_sharing = XShmQueryVersion(m_connection->display(), &major, &minor, &pixmaps);
    if (!m_sharing)
        qCWarning(lcCapture, "the X server has no MIT-SHM extension; screen captures use XGetImage");
}

X11ScreenCapture::~X11ScreenCapture()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shm.reset();
}

bool X11ScreenCapture::usesSharedMemory() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sharing;
}

bool X11ScreenCapture::capture(int x, int y, int width, int height, ScreenImage* image)
{
    if (width <= 0 || height <= 0) {
        *image = ScreenImage();
        return false;
    }
    image->width = width;
    image->height = height;
    image->stride = width * 4;
    image->pixels.assign(size_t(image->stride) * size_t(height), 0);

    std::lock_guard<std::mutex> lock(m_mutex);
    const QRect onRoot = QRect(x, y, width, height).intersected(QRect(QPoint(0, 0), m_connection->rootSize()));
    if (onRoot.isEmpty())
        return true;
    const int toX = onRoot.x() - x;
    const int toY = onRoot.y() - y;
    if (m_sharing && readShared(onRoot.x(), onRoot.y(), onRoot.width(), onRoot.height(), image, toX, toY))
        return true;
    if (readPlain(onRoot.x(), onRoot.y(), onRoot.width(), onRoot.height(), image, toX, toY))
        return true;
    *image = ScreenImage();
    return false;
}

bool X11ScreenCapture::readShared(int x, int y, int width, int height, ScreenImage* image, int toX, int toY)
{
    if (!m_shm || m_shm->width() != width || m_shm->height() != height) {
        m_shm.reset();
        QString whyNot;
        m_shm = X11ShmImage::create(*m_connection, width, height, &whyNot);
        if (!m_shm) {
            stopSharing(whyNot);
            return false;
        }
    }
    // A reply comes back, so a failure shows in the result.
    if (!XShmGetImage(m_connection->display(), m_connection->root(), m_shm->image(), x, y, AllPlanes)) {
        stopSharing(QStringLiteral("XShmGetImage failed"));
        return false;
    }
    copyPixels(m_shm->image(), image, toX, toY);
    return true;
}

bool X11ScreenCapture::readPlain(int x, int y, int width, int height, ScreenImage* image, int toX, int toY)
{
    const ImagePtr pixels(XGetImage(m_connection->display(), m_connection->root(), x, y, unsigned(width),
                                    unsigned(height), AllPlanes, ZPixmap));
    if (!pixels) {
        qCWarning(lcCapture, "XGetImage of %dx%d at %d,%d failed", width, height, x, y);
        return false;
    }
    copyPixels(pixels.get(), image, toX, toY);
    return true;
}

void X11ScreenCapture::stopSharing(const QString& why)
{
    qCWarning(lcCapture, "screen capture through shared memory stopped (%s); captures use XGetImage",
              qUtf8Printable(why));
    m_shm.reset();
    m_sharing = false;
}

} // namespace platform::x11
