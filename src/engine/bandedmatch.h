#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

// The score map of cv::matchTemplate split into bands that are matched side
// by side on every core, with exactly the scores of the whole-map call.
//
// OpenCV computes the correlation tile by tile, with a Fourier transform whose
// size follows from the template and from the map's extent. A band whose
// edges fall on that tile grid, and whose extent yields the same transform
// size, therefore repeats the whole call's arithmetic for its tiles bit for
// bit (the window sums are exact integers in doubles either way). Bands are
// laid out only where that holds; elsewhere the map stays in one piece.

// Rectangles of the score map (capture size minus template size plus one),
// in row-major order, that cover it without overlap: full-width rows or
// full-height columns, whichever shares the work more evenly; at most
// maxBands of them and never fewer than one. Each band's capture is its rectangle grown by the
// template's size minus one to the right and downwards.
std::vector<cv::Rect> scoreBands(cv::Size capture, cv::Size templ, int maxBands);

// The best and the worst place on a score map and their scores. Ties go to
// the first place in row-major order, as cv::minMaxLoc gives them.
struct ScoreExtremes {
    cv::Point maxLoc;
    double maxValue = 0.0;
    cv::Point minLoc;
    double minValue = 0.0;
};

// Merges band results: the higher maximum and the lower minimum win, and on
// equal scores the place earlier in row-major order.
ScoreExtremes mergeExtremes(const ScoreExtremes& a, const ScoreExtremes& b);

// cv::matchTemplate(capture, templ, TM_CCOEFF_NORMED) and cv::minMaxLoc over
// the whole map, computed band by band on the thread pool. The template must
// fit inside the capture. scores receives the whole map.
ScoreExtremes matchTemplateBanded(const cv::Mat& capture, const cv::Mat& templ,
                                  const std::vector<cv::Rect>& bands, cv::Mat* scores);
