#include "engine/bmpfile.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace {

constexpr int kBytesPerPixel = 4;

template <typename T>
void put(uchar* at, T value)
{
    qToLittleEndian(value, at);
}

} // namespace

QByteArray bmpFileBytes(const platform::ScreenImage& image)
{
    const int width = image.isEmpty() ? 0 : image.width;
    const int height = image.isEmpty() ? 0 : image.height;
    const int rowBytes = width * kBytesPerPixel;
    QByteArray file(kBmpHeaderBytes + rowBytes * height, Qt::Uninitialized);
    std::array<uchar, kBmpHeaderBytes> h{};
    h[0] = 'B';
    h[1] = 'M';
    put<quint32>(&h[2], quint32(file.size()));
    put<quint32>(&h[10], kBmpHeaderBytes);
    put<quint32>(&h[14], 40);
    put<qint32>(&h[18], width);
    put<qint32>(&h[22], height);
    put<quint16>(&h[26], 1);
    put<quint16>(&h[28], 8 * kBytesPerPixel);
    // Compression, image size, resolutions and colour counts stay 0.
    std::memcpy(file.data(), h.data(), h.size());
    char* out = file.data() + kBmpHeaderBytes;
    for (int y = height - 1; y >= 0; --y, out += rowBytes)
        std::memcpy(out, image.row(y), rowBytes);
    return file;
}
