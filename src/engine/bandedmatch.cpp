#include "engine/bandedmatch.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

// How OpenCV tiles one axis of a correlation of this extent: the transform
// length and the tile length (the last tile may be shorter).
struct TileAxis {
    int transform = 0;
    int tile = 0;
};

TileAxis tileAxis(int extent, int templ, bool horizontal)
{
    constexpr double kTileScale = 4.5;
    constexpr int kMinTransform = 256;
    int tile = std::max(cvRound(templ * kTileScale), kMinTransform - templ + 1);
    tile = std::min(tile, extent);
    int transform = cv::getOptimalDFTSize(tile + templ - 1);
    if (horizontal)
        transform = std::max(transform, 2);
    return TileAxis{transform, std::min(transform - templ + 1, extent)};
}

// Splits one axis of the score map into at most maxBands runs of whole tiles,
// each of which the correlation tiles exactly as it tiles the whole axis.
// Fewer bands are tried until every band qualifies; one band always does.
std::vector<std::pair<int, int>> axisBands(int extent, int templ, bool horizontal, int maxBands)
{
    const TileAxis whole = tileAxis(extent, templ, horizontal);
    const int tiles = (extent + whole.tile - 1) / whole.tile;
    for (int count = std::min(maxBands, tiles); count > 1; --count) {
        std::vector<std::pair<int, int>> bands;
        bool same = true;
        for (int i = 0; i < count && same; ++i) {
            // Rounding the boundaries down leaves the short last tile with
            // full ones, where it keeps the whole axis's transform length.
            const int begin = i * tiles / count * whole.tile;
            const int end = std::min(extent, (i + 1) * tiles / count * whole.tile);
            same = tileAxis(end - begin, templ, horizontal).transform == whole.transform;
            bands.emplace_back(begin, end - begin);
        }
        if (same)
            return bands;
    }
    return {{0, extent}};
}

} // namespace

std::vector<cv::Rect> scoreBands(cv::Size capture, cv::Size templ, int maxBands)
{
    const cv::Size map(capture.width - templ.width + 1, capture.height - templ.height + 1);
    if (map.width <= 0 || map.height <= 0)
        return {};
    const auto rows = axisBands(map.height, templ.height, false, maxBands);
    const auto columns = axisBands(map.width, templ.width, true, maxBands);
    // The split whose largest band is smaller finishes first: a short last
    // tile shares a band with full ones, which leaves bands unequal.
    const auto largest = [](const std::vector<std::pair<int, int>>& bands) {
        int most = 0;
        for (const auto& b : bands)
            most = std::max(most, b.second);
        return most;
    };
    std::vector<cv::Rect> bands;
    if (double(largest(columns)) / map.width < double(largest(rows)) / map.height) {
        for (const auto& c : columns)
            bands.emplace_back(c.first, 0, c.second, map.height);
    } else {
        for (const auto& r : rows)
            bands.emplace_back(0, r.first, map.width, r.second);
    }
    return bands;
}

namespace {

bool earlier(cv::Point a, cv::Point b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

} // namespace

ScoreExtremes mergeExtremes(const ScoreExtremes& a, const ScoreExtremes& b)
{
    ScoreExtremes merged = a;
    if (b.maxValue > a.maxValue || (b.maxValue == a.maxValue && earlier(b.maxLoc, a.maxLoc))) {
        merged.maxValue = b.maxValue;
        merged.maxLoc = b.maxLoc;
    }
    if (b.minValue < a.minValue || (b.minValue == a.minValue && earlier(b.minLoc, a.minLoc))) {
        merged.minValue = b.minValue;
        merged.minLoc = b.minLoc;
    }
    return merged;
}

ScoreExtremes matchTemplateBanded(const cv::Mat& capture, const cv::Mat& templ,
                                  const std::vector<cv::Rect>& bands, cv::Mat* scores)
{
    scores->create(capture.rows - templ.rows + 1, capture.cols - templ.cols + 1, CV_32FC1);
    std::vector<ScoreExtremes> found(bands.size());
    cv::parallel_for_(
        cv::Range(0, int(bands.size())),
        [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i) {
                const cv::Rect& band = bands[size_t(i)];
                const cv::Mat image = capture(
                    cv::Rect(band.x, band.y, band.width + templ.cols - 1, band.height + templ.rows - 1));
                // A view into the whole map: matchTemplate keeps a target of
                // the right size and type and writes through it.
                cv::Mat part = (*scores)(band);
                const uchar* view = part.data;
                cv::matchTemplate(image, templ, part, cv::TM_CCOEFF_NORMED);
                if (part.data != view)
                    part.copyTo((*scores)(band));
                ScoreExtremes& e = found[size_t(i)];
                cv::minMaxLoc(part, &e.minValue, &e.maxValue, &e.minLoc, &e.maxLoc);
                e.minLoc += band.tl();
                e.maxLoc += band.tl();
            }
        },
        double(bands.size()));
    ScoreExtremes best = found.front();
    for (size_t i = 1; i < found.size(); ++i)
        best = mergeExtremes(best, found[i]);
    return best;
}
