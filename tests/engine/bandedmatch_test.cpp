#include "engine/bandedmatch.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

cv::Mat noise(cv::Size size, uint64_t seed)
{
    cv::Mat image(size, CV_8UC3);
    cv::RNG random(seed);
    random.fill(image, cv::RNG::UNIFORM, 0, 256);
    return image;
}

void paste(const cv::Mat& picture, cv::Mat* screen, cv::Point at)
{
    picture.copyTo((*screen)(cv::Rect(at, picture.size())));
}

struct Bare {
    cv::Mat scores;
    ScoreExtremes extremes;
};

Bare bareMatch(const cv::Mat& screen, const cv::Mat& templ)
{
    Bare bare;
    cv::matchTemplate(screen, templ, bare.scores, cv::TM_CCOEFF_NORMED);
    ScoreExtremes& e = bare.extremes;
    cv::minMaxLoc(bare.scores, &e.minValue, &e.maxValue, &e.minLoc, &e.maxLoc);
    return bare;
}

std::string text(cv::Point p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

TEST(ScoreBands, CoverTheMapOnceInRowMajorOrder)
{
    const struct {
        cv::Size screen;
        cv::Size templ;
        int maxBands;
    } cases[] = {
        {{1920, 1080}, {64, 64}, 2}, {{1920, 1080}, {64, 64}, 3}, {{1920, 1080}, {64, 64}, 8},
        {{1920, 1080}, {200, 100}, 2}, {{1366, 768}, {64, 64}, 2}, {{1366, 768}, {200, 100}, 2},
        {{640, 900}, {40, 300}, 4}, {{300, 200}, {10, 7}, 2}, {{64, 64}, {64, 64}, 2},
        {{1920, 1080}, {64, 64}, 1},
    };
    for (const auto& c : cases) {
        const cv::Size map(c.screen.width - c.templ.width + 1, c.screen.height - c.templ.height + 1);
        const std::vector<cv::Rect> bands = scoreBands(c.screen, c.templ, c.maxBands);
        const std::string name = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) + " "
            + std::to_string(c.templ.width) + "x" + std::to_string(c.templ.height) + " max "
            + std::to_string(c.maxBands);
        ASSERT_FALSE(bands.empty()) << name;
        EXPECT_LE(int(bands.size()), c.maxBands) << name;
        cv::Mat covered(map, CV_8UC1, cv::Scalar(0));
        for (size_t i = 0; i < bands.size(); ++i) {
            ASSERT_EQ(bands[i] & cv::Rect(cv::Point(), map), bands[i]) << name << " band " << i;
            covered(bands[i]) += 1;
            if (i > 0) {
                EXPECT_TRUE(bands[i - 1].y < bands[i].y || bands[i - 1].x < bands[i].x) << name;
            }
        }
        double least = 0;
        double most = 0;
        cv::minMaxLoc(covered, &least, &most);
        EXPECT_EQ(least, 1.0) << name << ": a place no band covers";
        EXPECT_EQ(most, 1.0) << name << ": a place two bands cover";
    }
    EXPECT_TRUE(scoreBands({50, 50}, {64, 10}, 2).empty()) << "a template wider than the screen has no map";
}

TEST(ScoreBands, SplitFullScreensOnTwoCores)
{
    EXPECT_EQ(scoreBands({1920, 1080}, {64, 64}, 2).size(), 2u);
    EXPECT_EQ(scoreBands({1920, 1080}, {200, 100}, 2).size(), 2u);
    EXPECT_EQ(scoreBands({1366, 768}, {64, 64}, 2).size(), 2u);
}

TEST(MergeExtremes, HigherWinsAndTiesGoToTheFirstPlaceInRowMajorOrder)
{
    const struct {
        const char* name;
        cv::Point aLoc;
        double aValue;
        cv::Point bLoc;
        double bValue;
        cv::Point maxLoc;
        cv::Point minLoc;
    } cases[] = {
        {"higher b", {5, 0}, 0.5, {0, 9}, 0.75, {0, 9}, {5, 0}},
        {"higher a", {5, 9}, 0.75, {0, 0}, 0.5, {5, 9}, {0, 0}},
        {"tie, b on an earlier row", {0, 9}, 0.5, {7, 3}, 0.5, {7, 3}, {7, 3}},
        {"tie, same row, b further left", {8, 3}, 0.5, {2, 3}, 0.5, {2, 3}, {2, 3}},
        {"tie, a first", {2, 3}, 0.5, {1, 4}, 0.5, {2, 3}, {2, 3}},
    };
    for (const auto& c : cases) {
        const ScoreExtremes a{c.aLoc, c.aValue, c.aLoc, c.aValue};
        const ScoreExtremes b{c.bLoc, c.bValue, c.bLoc, c.bValue};
        const ScoreExtremes merged = mergeExtremes(a, b);
        EXPECT_EQ(merged.maxLoc, c.maxLoc) << c.name;
        EXPECT_EQ(merged.minLoc, c.minLoc) << c.name;
        EXPECT_EQ(mergeExtremes(b, a).maxLoc, c.maxLoc) << c.name << ", merged the other way round";
    }
}

// The banded search against the single whole-screen call, on noise screens
// with the template pasted where band boundaries and edges make mistakes
// likely. Every score of the map must agree, not only the best.
TEST(MatchTemplateBanded, GivesTheWholeCallsScoresAndPlaces)
{
    enum class Place { BottomRight, AcrossBoundary, TwoCopies, Blurred };
    const struct {
        const char* name;
        cv::Size screen;
        cv::Size templ;
        Place place;
        int maxBands;
    } cases[] = {
        {"full HD, small, bottom edge", {1920, 1080}, {64, 64}, Place::BottomRight, 2},
        {"full HD, small, across a boundary", {1920, 1080}, {64, 64}, Place::AcrossBoundary, 2},
        {"full HD, small, across boundaries of four", {1920, 1080}, {64, 64}, Place::AcrossBoundary, 4},
        {"full HD, small, two copies", {1920, 1080}, {64, 64}, Place::TwoCopies, 2},
        {"full HD, wide, across a boundary", {1920, 1080}, {200, 100}, Place::AcrossBoundary, 2},
        {"full HD, wide, two copies", {1920, 1080}, {200, 100}, Place::TwoCopies, 3},
        {"laptop, small, blurred", {1366, 768}, {64, 64}, Place::Blurred, 2},
        {"laptop, small, bottom edge", {1366, 768}, {64, 64}, Place::BottomRight, 3},
        {"narrow and tall template as tall as a band", {640, 900}, {40, 300}, Place::AcrossBoundary, 4},
        {"tall template at the bottom", {640, 900}, {40, 300}, Place::BottomRight, 2},
        {"tiny template, two copies", {800, 1200}, {10, 7}, Place::TwoCopies, 4},
    };
    uint64_t seed = 1;
    for (const auto& c : cases) {
        cv::Mat screen = noise(c.screen, seed++);
        const std::vector<cv::Rect> bands = scoreBands(c.screen, c.templ, c.maxBands);
        ASSERT_GT(bands.size(), 1u) << c.name << ": the case must exercise bands";
        cv::Mat templ = noise(c.templ, seed++);
        const cv::Point bottomRight(c.screen.width - c.templ.width, c.screen.height - c.templ.height);
        // Halfway across the boundary between the first two bands.
        const cv::Point across = bands[1].y > 0
            ? cv::Point(c.screen.width / 3, bands[1].y - c.templ.height / 2)
            : cv::Point(bands[1].x - c.templ.width / 2, c.screen.height / 3);
        switch (c.place) {
        case Place::BottomRight:
            paste(templ, &screen, bottomRight);
            break;
        case Place::AcrossBoundary:
            paste(templ, &screen, across);
            break;
        case Place::TwoCopies:
            paste(templ, &screen, bands.back().tl());
            paste(templ, &screen, bands.front().tl() + cv::Point(3, 1));
            break;
        case Place::Blurred:
            paste(templ, &screen, across);
            cv::GaussianBlur(templ, templ, cv::Size(3, 3), 0);
            break;
        }

        const Bare bare = bareMatch(screen, templ);
        cv::Mat scores;
        const ScoreExtremes banded = matchTemplateBanded(screen, templ, bands, &scores);
        EXPECT_EQ(banded.maxLoc, bare.extremes.maxLoc)
            << c.name << ": banded " << text(banded.maxLoc) << " bare " << text(bare.extremes.maxLoc);
        EXPECT_NEAR(banded.maxValue, bare.extremes.maxValue, 1e-6) << c.name;
        EXPECT_EQ(banded.minLoc, bare.extremes.minLoc) << c.name;
        EXPECT_NEAR(banded.minValue, bare.extremes.minValue, 1e-6) << c.name;
        ASSERT_EQ(scores.size(), bare.scores.size()) << c.name;
        EXPECT_LE(cv::norm(scores, bare.scores, cv::NORM_INF), 1e-6) << c.name << ": the maps differ";
    }
}

// Equal scores everywhere: the first place in row-major order wins, in the
// first band, as with the whole call.
TEST(MatchTemplateBanded, AFlatScreenGivesTheFirstPlace)
{
    const cv::Mat screen(1080, 1920, CV_8UC3, cv::Scalar(40, 80, 120));
    cv::Mat templ = noise({64, 64}, 99);
    const std::vector<cv::Rect> bands = scoreBands(screen.size(), templ.size(), 2);
    ASSERT_EQ(bands.size(), 2u);
    cv::Mat scores;
    const ScoreExtremes banded = matchTemplateBanded(screen, templ, bands, &scores);
    const Bare bare = bareMatch(screen, templ);
    EXPECT_EQ(banded.maxLoc, bare.extremes.maxLoc);
    EXPECT_EQ(banded.maxValue, bare.extremes.maxValue);
    EXPECT_EQ(banded.maxLoc, cv::Point(0, 0));
}

} // namespace
