#pragma once

#include "platform/screencapture.h"

#include <QByteArray>

// The two headers in front of the pixels of a BMP file.
constexpr int kBmpHeaderBytes = 54;

// The image as an uncompressed BMP file of 32 bits per pixel: the 14-byte
// file header, the 40-byte information header with a positive height, then
// the rows from the bottom one up, width * 4 bytes each (a multiple of four,
// so rows need no padding).
QByteArray bmpFileBytes(const platform::ScreenImage& image);
