#pragma once

// The entry points of the image codec module (libtarnwick_imagecodec.so),
// which alone links OpenCV's image codecs. Both sides are built from this
// tree against the same OpenCV, so the matrices cross as they are.

namespace cv {
class Mat;
}

extern "C" {

// cv::imdecode of the bytes in colour (three 8-bit channels, blue first);
// false, with the reason in whyNot (at least whyNotSize bytes), when OpenCV
// raises. An undecodable file gives true and an empty image.
typedef bool (*TarnwickDecodeColour)(const unsigned char* bytes, unsigned long size, cv::Mat* image,
                                     char* whyNot, unsigned long whyNotSize);

// cv::imwrite of the image to the local-encoded path, the format following
// the extension; false, with the reason in whyNot, when it was not written.
typedef bool (*TarnwickWriteImage)(const char* path, const cv::Mat* image, char* whyNot,
                                   unsigned long whyNotSize);
}

// The names under which the module exports them.
constexpr const char* kDecodeColourSymbol = "tarnwick_decode_colour";
constexpr const char* kWriteImageSymbol = "tarnwick_write_image";
