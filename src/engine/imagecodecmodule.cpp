#include "engine/imagecodecmodule.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <cstdio>
#include <type_traits>

namespace {

void tell(const cv::Exception& e, char* whyNot, unsigned long whyNotSize)
{
    std::snprintf(whyNot, whyNotSize, "%s", e.what());
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) bool tarnwick_decode_colour(const unsigned char* bytes, unsigned long size,
                                                                    cv::Mat* image, char* whyNot,
                                                                    unsigned long whyNotSize)
{
    try {
        const cv::Mat raw(1, int(size), CV_8UC1, const_cast<unsigned char*>(bytes));
        *image = cv::imdecode(raw, cv::IMREAD_COLOR);
        return true;
    } catch (const cv::Exception& e) {
        tell(e, whyNot, whyNotSize);
        return false;
    }
}

__attribute__((visibility("default"))) bool tarnwick_write_image(const char* path, const cv::Mat* image,
                                                                  char* whyNot, unsigned long whyNotSize)
{
    try {
        if (cv::imwrite(path, *image))
            return true;
        std::snprintf(whyNot, whyNotSize, "no encoder wrote it");
    } catch (const cv::Exception& e) {
        tell(e, whyNot, whyNotSize);
    }
    return false;
}
}

static_assert(std::is_same_v<decltype(&tarnwick_decode_colour), TarnwickDecodeColour>);
static_assert(std::is_same_v<decltype(&tarnwick_write_image), TarnwickWriteImage>);
