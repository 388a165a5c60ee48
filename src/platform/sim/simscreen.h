#pragma once

#include "platform/screencapture.h"

#include <QImage>

#include <mutex>

namespace platform {

class SimWindows;

// What the simulated screen shows: a picture whose top-left pixel is the
// screen's (0, 0). The screen is as large as the desktop's primary screen;
// where the picture does not reach it is black, and so is all of it until a
// test sets a picture.
class SimScreen : public ScreenCapture {
public:
    explicit SimScreen(SimWindows& windows);

    void setImage(const QImage& image);
    QImage image() const;

    bool capture(int x, int y, int width, int height, ScreenImage* image) override;

private:
    SimWindows& m_windows;
    mutable std::mutex m_mutex;
    QImage m_image; // Format_RGB32: blue, green, red, 0xff in memory
};

} // namespace platform
