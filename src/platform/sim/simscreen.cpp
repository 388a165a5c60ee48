#include "platform/sim/simscreen.h"

#include "platform/sim/simwindows.h"

#include <algorithm>
#include <cstring>

namespace platform {

SimScreen::SimScreen(SimWindows& windows)
    : m_windows(windows)
{
}

void SimScreen::setImage(const QImage& image)
{
    const QImage converted = image.convertToFormat(QImage::Format_RGB32);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image = converted;
}

QImage SimScreen::image() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image;
}

bool SimScreen::capture(int x, int y, int width, int height, ScreenImage* image)
{
    if (width <= 0 || height <= 0) {
        *image = ScreenImage();
        return false;
    }
    const QSize screen = m_windows.screenSize();
    image->width = width;
    image->height = height;
    image->stride = width * 4;
    image->pixels.assign(size_t(image->stride) * height, 0);

    std::lock_guard<std::mutex> lock(m_mutex);
    const int visibleRight = std::min(screen.width(), m_image.width());
    const int visibleBottom = std::min(screen.height(), m_image.height());
    const int left = std::max(x, 0);
    const int right = std::min(x + width, visibleRight);
    const int top = std::max(y, 0);
    const int bottom = std::min(y + height, visibleBottom);
    for (int sy = top; sy < bottom; ++sy) {
        const uchar* from = m_image.constScanLine(sy) + size_t(left) * 4;
        std::memcpy(image->row(sy - y) + size_t(left - x) * 4, from, size_t(std::max(right - left, 0)) * 4);
    }
    return true;
}

} // namespace platform
