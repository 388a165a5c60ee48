#pragma once

#include <QtGlobal>

#include <vector>

namespace platform {

// Pixels of a captured screen rectangle: 32 bits each, in memory order blue,
// green, red and one unused byte; rows from the top one down, each stride
// bytes after the previous one.
struct ScreenImage {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<uchar> pixels;

    const uchar* row(int y) const { return pixels.data() + static_cast<size_t>(y) * stride; }
    uchar* row(int y) { return pixels.data() + static_cast<size_t>(y) * stride; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// Reads what the screen shows. Safe to call from any thread.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    // Copies the rectangle whose top-left corner is (x, y), in screen
    // pixels, into image, reusing its memory. Parts of the rectangle outside
    // the screen come back black. False when the screen could not be read or
    // the size is not positive; image is then left empty.
    virtual bool capture(int x, int y, int width, int height, ScreenImage* image) = 0;
};

} // namespace platform
