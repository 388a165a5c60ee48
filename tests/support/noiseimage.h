#pragma once

#include <QImage>
#include <QRandomGenerator>

namespace testsupport {

// Random opaque pixels: any piece of a few pixels' size cut from it fits in
// exactly one place, which makes image searches unambiguous.
inline QImage noiseImage(int width, int height, quint32 seed = 7)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

} // namespace testsupport
