#pragma once

#include "engine/imagecodecmodule.h"

#include <QByteArray>
#include <QString>

#include <opencv2/core/mat.hpp>

// OpenCV's image decoding and writing, from a module loaded at the first
// call: its codecs bring a hundred further libraries (about 70 ms and 40 MiB
// at every start of a program) that a script without pictures never needs.
// The module is looked for beside the executable, then where the build put
// it, and stays loaded once found.
class ImageCodec {
public:
    // The loaded module, loading it on the first call from any thread; null,
    // with the reason in whyNot, when it cannot be loaded.
    static const ImageCodec* load(QString* whyNot);

    // The file's bytes decoded as three 8-bit channels (blue, green, red);
    // an empty image when they are no picture OpenCV knows. False, with the
    // reason in whyNot, when decoding raised an error.
    bool decodeColour(const QByteArray& bytes, cv::Mat* image, QString* whyNot) const;

    // Writes the image in the format the path's extension names. False, with
    // the reason in whyNot, when it was not written.
    bool write(const QString& path, const cv::Mat& image, QString* whyNot) const;

private:
    ImageCodec() = default;

    TarnwickDecodeColour m_decode = nullptr;
    TarnwickWriteImage m_write = nullptr;
};
