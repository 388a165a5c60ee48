#include "clicking/clickareas.h"
#include "clicking/clickcodes.h"
#include "clicking/clickform.h"
#include "clicking/clickrate.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ClickRateTest, EachIntervalItemGivesItsPeriod)
{
    struct Case {
        const char* name;
        int index;
        const char* customText;
        ClickRate rate;
        int periodMs;
    };
    const Case cases[] = {
        {"10 per second", INTERVAL_TEN_PER_SECOND, "0.01", {10, 0}, 100},
        {"100 per second", INTERVAL_HUNDRED_PER_SECOND, "0.01", {100, 0}, 10},
        {"custom 1.5 s", INTERVAL_CUSTOM, "1.5", {-1, 1500}, 1500},
        {"custom 0.001 s", INTERVAL_CUSTOM, "0.001", {-1, 1}, 1},
        {"custom default", INTERVAL_CUSTOM, "0.01", {-1, 10}, 10},
        {"lightning", INTERVAL_LIGHTNING, "5", {-1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClickRate rate = conClickRate(c.index, QString::fromUtf8(c.customText));
        EXPECT_EQ(rate.clicksPerSecond, c.rate.clicksPerSecond);
        EXPECT_EQ(rate.intervalMs, c.rate.intervalMs);
        EXPECT_EQ(periodMs(rate.clicksPerSecond, rate.intervalMs), c.periodMs);
    }
}

TEST(ClickRateTest, TheKeyPresserHasNoLightningAndAnUnusedIntervalOf100)
{
    EXPECT_EQ(keyClickRate(INTERVAL_TEN_PER_SECOND, "7"), (ClickRate{10, 100}));
    EXPECT_EQ(keyClickRate(INTERVAL_HUNDRED_PER_SECOND, "7"), (ClickRate{100, 100}));
    EXPECT_EQ(keyClickRate(INTERVAL_CUSTOM, "0.5"), (ClickRate{-1, 500}));
    EXPECT_EQ(periodMs(-1, 500), 500);
}

TEST(ClickRateTest, TheCustomTextIsReadAsSecondsToTheMillisecond)
{
    struct Case {
        const char* text;
        int ms;
    };
    const Case cases[] = {
        // Exact decimals that binary doubles cannot hold must not lose the
        // last millisecond.
        {"1.001", 1001}, {"2.002", 2002}, {"0.3", 300}, {"1000", 1000000},
        {"0.0019", 1},   {" 2 ", 2000},
        // What may stand in the edit while the user types waits 0 ms.
        {"", 0}, {".", 0}, {"abc", 0}, {"1,5", 0}, {"0.0005", 0}, {"0", 0}, {"-2", 0},
        // Beyond what the validator lets through, no overflow.
        {"1e300", INT_MAX}, {"inf", 0}, {"nan", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(customIntervalMs(QString::fromUtf8(c.text)), c.ms) << '"' << c.text << '"';
}

TEST(ClickRateTest, ANegativeOrZeroRateFallsBackToTheIntervalNeverBelowZero)
{
    EXPECT_EQ(periodMs(0, 40), 40);
    EXPECT_EQ(periodMs(-1, -40), 0);
    EXPECT_EQ(periodMs(3, 0), 333);
}

TEST(ClickFormTest, TheFirstFailedCheckIsTheNotice)
{
    ConClickForm valid;
    valid.intervalIndex = INTERVAL_CUSTOM;
    valid.customIntervalText = "0.2";
    valid.positionIndex = POSITION_FIXED;
    valid.xText = "10";
    valid.yText = "20";
    valid.clickKindIndex = CLICK_KIND_INDEX_DOUBLE;

    struct Case {
        const char* name;
        std::function<void(ConClickForm&)> change;
        const char* notice;
    };
    const Case cases[] = {
        {"valid", [](ConClickForm&) {}, ""},
        {"empty interval before everything",
         [](ConClickForm& f) {
             f.customIntervalText.clear();
             f.xText.clear();
             f.yText.clear();
             f.intervalIndex = INTERVAL_CUSTOM;
         },
         "时间间隔不能为空！"},
        {"empty interval of another item is not looked at",
         [](ConClickForm& f) {
             f.customIntervalText.clear();
             f.intervalIndex = INTERVAL_TEN_PER_SECOND;
             f.clickKindIndex = CLICK_KIND_INDEX_SINGLE;
         },
         ""},
        {"empty X before empty Y",
         [](ConClickForm& f) {
             f.xText.clear();
             f.yText.clear();
         },
         "X坐标不能为空！"},
        {"empty Y", [](ConClickForm& f) { f.yText.clear(); }, "Y坐标不能为空！"},
        {"blank coordinates pass as typed",
         [](ConClickForm& f) {
             f.xText = " ";
             f.yText = "  ";
         },
         ""},
        {"empty coordinates at the pointer are not looked at",
         [](ConClickForm& f) {
             f.xText.clear();
             f.positionIndex = POSITION_CURSOR;
         },
         ""},
        {"no areas",
         [](ConClickForm& f) {
             f.positionIndex = POSITION_AREAS;
             f.areaText = "   ";
         },
         "请选择连点区域！"},
        {"areas chosen",
         [](ConClickForm& f) {
             f.positionIndex = POSITION_AREAS;
             f.areaText = "选择了 1 个区域，随机连点";
         },
         ""},
        {"coordinates before the double click",
         [](ConClickForm& f) {
             f.xText.clear();
             f.intervalIndex = INTERVAL_LIGHTNING;
         },
         "X坐标不能为空！"},
    };
    for (const Case& c : cases) {
        ConClickForm form = valid;
        c.change(form);
        EXPECT_EQ(conClickCheckNotice(form), QString::fromUtf8(c.notice)) << c.name;
    }
}

TEST(ClickFormTest, ADoubleClickNeedsTheCustomInterval)
{
    const QString refused = QStringLiteral("双击模式下不支持该时间间隔，请选择自定义时间间隔");
    struct Case {
        int intervalIndex;
        int clickKindIndex;
        QString notice;
    };
    const Case cases[] = {
        {INTERVAL_TEN_PER_SECOND, CLICK_KIND_INDEX_DOUBLE, refused},
        {INTERVAL_HUNDRED_PER_SECOND, CLICK_KIND_INDEX_DOUBLE, refused},
        {INTERVAL_LIGHTNING, CLICK_KIND_INDEX_DOUBLE, refused},
        {INTERVAL_CUSTOM, CLICK_KIND_INDEX_DOUBLE, QString()},
        {INTERVAL_TEN_PER_SECOND, CLICK_KIND_INDEX_SINGLE, QString()},
        {INTERVAL_LIGHTNING, CLICK_KIND_INDEX_SINGLE, QString()},
    };
    for (const Case& c : cases) {
        ConClickForm form;
        form.intervalIndex = c.intervalIndex;
        form.customIntervalText = "0.5";
        form.clickKindIndex = c.clickKindIndex;
        EXPECT_EQ(conClickCheckNotice(form), c.notice) << c.intervalIndex << "/" << c.clickKindIndex;
    }
}

TEST(ClickFormTest, TheKeyPresserNeedsAKeyThenAnInterval)
{
    EXPECT_EQ(keyClickCheckNotice(-1, INTERVAL_CUSTOM, ""), QStringLiteral("请选择要点击的按键！"));
    EXPECT_EQ(keyClickCheckNotice(65, INTERVAL_CUSTOM, ""), QStringLiteral("时间间隔不能为空！"));
    EXPECT_EQ(keyClickCheckNotice(65, INTERVAL_TEN_PER_SECOND, ""), QString());
    EXPECT_EQ(keyClickCheckNotice(65, INTERVAL_CUSTOM, "0.5"), QString());
}

TEST(ClickFormTest, CoordinateTexts)
{
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"120", 120}, {" 42 ", 42}, {"", -1}, {"   ", -1}, {"abc", 0},
                          {"12px", 0},  {"-5", -5},   {"0x10", 0}, {"007", 7}};
    for (const Case& c : cases)
        EXPECT_EQ(coordinateFromText(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(ClickAreasTest, AnAreaIsClickedAtItsCentre)
{
    struct Case {
        QPoint leftUp, rightDown, centre;
    };
    const Case cases[] = {
        {{10, 20}, {30, 41}, {20, 30}},
        {{0, 0}, {1, 1}, {0, 0}},
        {{30, 41}, {10, 20}, {20, 30}},
        {{500, 500}, {500, 500}, {500, 500}},
        {{9999, 0}, {10000, 10000}, {9999, 5000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(areaCentre(c.leftUp, c.rightDown), c.centre);
}

TEST(ClickAreasTest, AreasInOrderRestartAtTheFirstAfterAMillionClicks)
{
    struct Step {
        int counter;
        int index;
    };
    const Step steps[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {999998, 2}, {999999, 0}};
    for (const Step& s : steps)
        EXPECT_EQ(sequentialAreaIndex(s.counter, 3), s.index) << s.counter;
    EXPECT_EQ(nextClickCounter(0), 1);
    EXPECT_EQ(nextClickCounter(999998), 999999);
    EXPECT_EQ(nextClickCounter(999999), 0);
    EXPECT_EQ(sequentialAreaIndex(nextClickCounter(999999), 3), 0);
    EXPECT_EQ(sequentialAreaIndex(5, 0), -1) << "no areas, no click";
}

TEST(ClickAreasTest, RandomAreasStayInTheListAndRepeatWithinOneMillisecond)
{
    std::vector<int> seen(4, 0);
    const qint64 start = 1704067200000;
    for (qint64 ms = 0; ms < 200; ++ms) {
        const int index = randomAreaIndex(start + ms, 4);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        ++seen[size_t(index)];
        EXPECT_EQ(randomAreaIndex(start + ms, 4), index) << "same millisecond, same area";
    }
    for (int n : seen)
        EXPECT_GT(n, 0);
    EXPECT_EQ(randomAreaIndex(start, 0), -1);
    EXPECT_EQ(randomAreaIndex(start, 1), 0);
}

TEST(ClickAreasTest, TheAreaFieldSaysHowManyAndInWhichOrder)
{
    EXPECT_EQ(areaSummaryText(3, CLICK_ORDER_SEQUENTIAL), QStringLiteral("选择了 3 个区域，顺序连点"));
    EXPECT_EQ(areaSummaryText(1, CLICK_ORDER_RANDOM), QStringLiteral("选择了 1 个区域，随机连点"));
}

} // namespace
