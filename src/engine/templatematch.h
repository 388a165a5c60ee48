#pragma once

#include <QString>

#include <opencv2/core/mat.hpp>

// Where a template best fits into a capture: the top-left corner of the best
// place in capture pixels, the template's size, and the best and worst
// normalised correlation coefficients (-1.0 to 1.0).
struct TemplateMatch {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double value = 0.0;
    double minValue = 0.0;
};

// What a search reports when it has no match to report (template unreadable,
// undecodable or larger than the capture): below every rate a script asks.
constexpr int kNoMatchPercent = -100;

// The score as a whole percentage, truncated toward zero (0.999 is 99, -0.5
// is -50); a rate is reached when the percent is at least the rate.
int matchPercent(double value);

// Reads an image file whole and decodes it as three 8-bit channels (blue,
// green, red). An empty matrix, with the reason in whyNot, when the file
// cannot be read or decoded.
cv::Mat decodeImageFile(const QString& path, QString* whyNot);

// The best place of templ inside capture, both three-channel images, by
// normalised correlation coefficient, computed on every core with the place
// and score a single cv::matchTemplate call gives. scores receives the score matrix and
// may be reused between calls. False, with the reason in whyNot, when either
// image is empty or the template does not fit inside the capture.
bool bestTemplateMatch(const cv::Mat& capture, const cv::Mat& templ, cv::Mat* scores,
                       TemplateMatch* match, QString* whyNot);
