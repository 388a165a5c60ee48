#include "support/qtprinters.h"
#include "widgets/screenfit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QRect frame;
    QRect available;
    QRect fitted;
};

class FittedFrameTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedFrameTest, LiesInsideTheAvailableArea)
{
    const FitCase& c = GetParam();
    const QRect fitted = screenfit::fittedFrame(c.frame, c.available);
    EXPECT_EQ(fitted, c.fitted);
    EXPECT_TRUE(c.available.contains(fitted));
}

// The area of a screen of 960 x 540 with a panel of 30 at its top.
const QRect kArea(0, 30, 960, 510);

INSTANTIATE_TEST_SUITE_P(Frames, FittedFrameTest,
                         ::testing::Values(FitCase{"inside", QRect(100, 100, 400, 300), kArea, QRect(100, 100, 400, 300)},
                                           FitCase{"titleAbove", QRect(5, -70, 400, 300), kArea, QRect(5, 30, 400, 300)},
                                           FitCase{"pastRightAndBottom", QRect(800, 400, 400, 300), kArea,
                                                   QRect(560, 240, 400, 300)},
                                           FitCase{"tallerThanTheArea", QRect(5, -70, 950, 680), kArea,
                                                   QRect(5, 30, 950, 510)},
                                           FitCase{"largerEveryWay", QRect(0, 0, 1000, 640), kArea,
                                                   QRect(0, 30, 960, 510)},
                                           FitCase{"leftOfASecondScreen", QRect(900, 40, 200, 100),
                                                   QRect(960, 0, 800, 600), QRect(960, 40, 200, 100)}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    QPoint believed;
    qreal ratio;
    QPoint actual;
    bool same;
};

class SamePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SamePlaceTest, ToleratesOnlyRounding)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(screenfit::samePlace(c.believed, c.ratio, c.actual), c.same);
}

INSTANTIATE_TEST_SUITE_P(Places, SamePlaceTest,
                         ::testing::Values(PlaceCase{"equal", QPoint(375, 120), 1.0, QPoint(375, 120), true},
                                           PlaceCase{"cornerBelief", QPoint(0, 0), 1.0, QPoint(375, 120), false},
                                           PlaceCase{"onePixelOff", QPoint(375, 120), 1.0, QPoint(376, 120), false},
                                           PlaceCase{"scaledEqual", QPoint(100, 60), 2.0, QPoint(200, 120), true},
                                           PlaceCase{"scaledOddPixel", QPoint(100, 60), 2.0, QPoint(201, 121), true},
                                           PlaceCase{"scaledOneLogicalOff", QPoint(100, 60), 2.0, QPoint(202, 120),
                                                     false}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
