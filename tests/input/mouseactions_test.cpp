#include "input/inputactions.h"
#include "input/pseudorandom.h"
#include "inputtest.h"
#include "platform/winconst.h"
#include "targeting/bindtargetwindow.h"
#include "targeting/runcontext.h"
#include "targeting/winmode.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <thread>

using namespace platform;

namespace {

struct PositionedCase {
    const char* name;
    std::function<void(int, int)> action;
    quint32 flags;
    bool twice;
    bool moves;
    QStringList logLines;
};

const QString kLeftClickLine = "mouse left click,x:960,y:540,screen width:1920,screen height:1080";

const std::vector<PositionedCase>& positionedCases()
{
    static const std::vector<PositionedCase> cases = {
        {"mouseMove", mouseMove, 0x8001, false, true, {"mouse move"}},
        {"mouseLeftClick", mouseLeftClick, 0x8006, false, false, {kLeftClickLine}},
        {"mouseLeftDoubleClick", mouseLeftDoubleClick, 0x8006, true, false, {kLeftClickLine}},
        {"mouseRightClick", mouseRightClick, 0x8018, false, false, {"mouse right click"}},
        {"mouseRightDoubleClick", mouseRightDoubleClick, 0x8018, true, false, {"mouse right click"}},
        {"mouseMiddleClick", mouseMiddleClick, 0x8060, false, false, {"mouse middle click"}},
        {"mouseLeftPress", mouseLeftPress, 0x8002, false, false, {"mouse left press"}},
        {"mouseLeftUp", mouseLeftUp, 0x8004, false, false, {"mouse left up"}},
        {"mouseRightPress", mouseRightPress, 0x8008, false, false, {"mouse right press"}},
        {"mouseRightUp", mouseRightUp, 0x8010, false, false, {"mouse right up"}},
    };
    return cases;
}

TEST_F(InputTest, PositionedOperationsSendTheirFlagsAtTheNormalisedPoint)
{
    for (const PositionedCase& c : positionedCases()) {
        SCOPED_TRACE(c.name);
        placePointer(300, 200);
        m_log.clear();
        const qint64 start = sim().simClock().nowMs();
        c.action(960, 540);

        std::vector<SimEvent> expected = {SimEvent::mouse(c.flags, 32768, 32768, 0)};
        if (c.twice) {
            expected.push_back(SimEvent::sleep(80));
            expected.push_back(SimEvent::mouse(c.flags, 32768, 32768, 0));
        }
        const std::vector<SimEvent> log = events();
        EXPECT_EQ(log, expected);
        if (c.twice && log.size() == 3) {
            EXPECT_EQ(log[0].timeMs, start);
            EXPECT_EQ(log[2].timeMs, start + 80);
        }
        EXPECT_EQ(pointer(), c.moves ? QPoint(960, 540) : QPoint(300, 200)) << "only a move moves the pointer";
        EXPECT_EQ(m_log.lines(), c.logLines);
        HeldInput::releaseCurrentThread();
    }
}

TEST_F(InputTest, NormalisationTruncatesTheProductWithFactor65536)
{
    struct Case {
        int width, height;
        QPoint point;
        int nx, ny;
    };
    const Case cases[] = {
        {1920, 1080, {960, 540}, 32768, 32768},  {1920, 1080, {0, 0}, 0, 0},
        {1920, 1080, {1, 1}, 34, 60},            {1920, 1080, {1919, 1079}, 65501, 65475},
        {1920, 1080, {1920, 1080}, 65536, 65536}, {1920, 1080, {-1, -1}, -34, -60},
        {1366, 768, {683, 384}, 32768, 32768},   {1366, 768, {1000, 700}, 47976, 59733},
        {1920, 1080, {40000, 0}, 1365333, 0},
    };
    for (const Case& c : cases) {
        sim().simWindows().setScreenSize(QSize(c.width, c.height));
        sim().log().clear();
        mouseLeftClick(c.point.x(), c.point.y());
        EXPECT_EQ(events(), (std::vector<SimEvent>{SimEvent::mouse(0x8006, c.nx, c.ny, 0)}))
            << c.width << "x" << c.height << " at " << c.point.x() << "," << c.point.y();
    }
}

TEST_F(InputTest, MouseMoveReachesEveryPixelOfTheScreen)
{
    for (int x = 0; x < 1920; ++x) {
        mouseMove(x, 1079 - x % 1080);
        ASSERT_EQ(pointer(), QPoint(x, 1079 - x % 1080));
    }
}

TEST_F(InputTest, WindowModeTranslatesScriptPointsByTheTargetCorner)
{
    const WindowHandle window = sim().simWindows().addWindow({100, 50, 700, 450}, "Game", "GameClass");
    std::optional<RunContextScope> run(RunContext::forWindow(window));
    mouseMove(10, 20);
    EXPECT_EQ(pointer(), QPoint(110, 70));

    placePointer(0, 0);
    mouseLeftClick(10, 20);
    EXPECT_EQ(events(), (std::vector<SimEvent>{SimEvent::mouse(0x8006, 110 * 65536 / 1920, 70 * 65536 / 1080, 0)}));
    EXPECT_TRUE(m_log.contains("mouse left click,x:110,y:70,screen width:1920,screen height:1080"));

    sim().simWindows().setWindowRect(window, {500, 500, 1100, 900});
    mouseMove(10, 20);
    EXPECT_EQ(pointer(), QPoint(510, 520)) << "the window is followed when it moves";

    run.reset();
    mouseMove(10, 20);
    EXPECT_EQ(pointer(), QPoint(10, 20));
}

TEST_F(InputTest, ARunAfterAWindowModeRunUsesItsOwnContext)
{
    const WindowHandle window = sim().simWindows().addWindow({100, 50, 700, 450}, "Game", "GameClass");
    QTemporaryDir dir;
    QSettings settings(dir.filePath("sing.ini"), QSettings::IniFormat);
    settings.setValue("winMode", 381);
    settings.setValue("topWinClassName", "GameClass");
    settings.setValue("topWinTitleName", "Game");
    RunContext context;
    ASSERT_TRUE(bindTargetWindow(settings, &context));
    ASSERT_EQ(context.window, window);
    {
        const RunContextScope run(context);
        mouseMove(10, 20);
        EXPECT_EQ(pointer(), QPoint(110, 70));
    }

    // A recorded script runs in whole-screen mode whatever ran before it.
    mouseMove(10, 20);
    EXPECT_EQ(pointer(), QPoint(10, 20));
}

struct AtPointerCase {
    const char* name;
    std::function<void()> action;
    quint32 flags;
    QStringList logLines;
};

TEST_F(InputTest, AtPointerOperationsActWhereThePointerIsInEitherMode)
{
    const QString leftLine = "mouse left click,x:300,y:200,screen width:1920,screen height:1080";
    const std::vector<AtPointerCase> cases = {
        {"mouseLeftClickOnOriLoc", mouseLeftClickOnOriLoc, 0x8006,
         {"point x:300,point y:200", leftLine, "mouseLeftClickOnOriLoc"}},
        {"mouseRightClickOnOriLoc", mouseRightClickOnOriLoc, 0x8018,
         {"mouse right click", "mouseRightClickOnOriLoc"}},
        {"mouseMiddleClickOnOriLoc", mouseMiddleClickOnOriLoc, 0x8060,
         {"point x:300,point y:200", "mouse middle click"}},
        {"mouseLeftPressOnOriLoc", mouseLeftPressOnOriLoc, 0x8002, {"mouse left press"}},
        {"mouseLeftUpOnOriLoc", mouseLeftUpOnOriLoc, 0x8004, {"mouse left up"}},
        {"mouseRightPressOnOriLoc", mouseRightPressOnOriLoc, 0x8008, {"mouse right press"}},
        {"mouseRightUpOnOriLoc", mouseRightUpOnOriLoc, 0x8010, {"mouse right up"}},
    };
    const WindowHandle window = sim().simWindows().addWindow({100, 50, 700, 450}, "Game", "GameClass");
    const int modes[] = {WIN_MODE_SCREEN, WIN_MODE_WINDOW};
    for (int mode : modes) {
        RunContext context = RunContext::forWindow(window);
        context.winMode = mode;
        const RunContextScope run(context);
        for (const AtPointerCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(mode));
            placePointer(300, 200);
            m_log.clear();
            c.action();
            EXPECT_EQ(events(), (std::vector<SimEvent>{SimEvent::mouse(c.flags, 10240, 12136, 0)}));
            EXPECT_EQ(pointer(), QPoint(300, 200));
            EXPECT_EQ(m_log.lines(), c.logLines);
            HeldInput::releaseCurrentThread();
        }
    }
}

TEST_F(InputTest, ClickingAtAPointWithThePointerElsewhereLeavesThePointer)
{
    placePointer(1500, 900);
    mouseLeftClick(10, 10);
    EXPECT_EQ(pointer(), QPoint(1500, 900));
    EXPECT_FALSE(sim().simInput().isButtonDown(SimInput::Button::Left));
}

TEST_F(InputTest, ExtendedButtonsClickBackAndForwardWithoutMoving)
{
    placePointer(400, 300);
    mouseX1Click();
    mouseX2Click();
    EXPECT_EQ(events(), (std::vector<SimEvent>{SimEvent::mouse(0x8180, 0, 0, XBUTTON1),
                                               SimEvent::mouse(0x8180, 0, 0, XBUTTON2)}));
    EXPECT_EQ(pointer(), QPoint(400, 300));
    EXPECT_FALSE(sim().simInput().isButtonDown(SimInput::Button::X1));
    EXPECT_FALSE(sim().simInput().isButtonDown(SimInput::Button::X2));
    EXPECT_TRUE(m_log.lines().isEmpty());
}

TEST_F(InputTest, WheelSendsNotchesTimes120AwayOrTowardsTheUser)
{
    struct Case {
        int direction, notches;
        qint32 data;
    };
    const Case cases[] = {
        {1, 2, 240},   {0, 2, -240},  {1, 0, 0},   {0, 0, 0},
        {-1, 3, 360},  {0, -1, 120},  {1, std::numeric_limits<int>::max(), std::numeric_limits<qint32>::max()},
        {0, std::numeric_limits<int>::max(), std::numeric_limits<qint32>::min()},
    };
    for (const Case& c : cases) {
        sim().log().clear();
        mouseWheelScroll(c.direction, c.notches);
        EXPECT_EQ(events(), (std::vector<SimEvent>{SimEvent::mouse(0x0800, 0, 0, c.data)}))
            << "direction " << c.direction << ", notches " << c.notches;
    }
}

TEST(PseudoRandomTest, IsTheClassicLinearCongruentialSequence)
{
    PseudoRandom generator;
    const int fromSeedOne[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int expected : fromSeedOne)
        EXPECT_EQ(generator.next(), expected);
    generator.seed(1);
    EXPECT_EQ(generator.next(), 41);
    for (int i = 0; i < 100000; ++i) {
        const int r = generator.next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, PseudoRandom::kMax);
    }
}

TEST(PseudoRandomTest, EachThreadHasItsOwnGenerator)
{
    PseudoRandom::forCurrentThread().seed(99);
    int other = -1;
    std::thread t([&] { other = PseudoRandom::forCurrentThread().next(); });
    t.join();
    EXPECT_EQ(other, 41) << "a fresh thread starts from seed 1";
}

TEST_F(InputTest, MoveRandWithoutRangesMovesExactlyAndLeavesTheGeneratorAlone)
{
    PseudoRandom& generator = PseudoRandom::forCurrentThread();
    generator.seed(12345);
    PseudoRandom reference;
    reference.seed(12345);

    mouseMoveRand(100, 100, 0, 0);
    EXPECT_EQ(pointer(), QPoint(100, 100));
    EXPECT_EQ(generator.next(), reference.next()) << "no reseed and no draw";
    EXPECT_TRUE(m_log.contains("x:100,y:100,randX:0,randY:0"));
}

TEST_F(InputTest, MoveRandOffsetsLieInTheRangeBelowThePoint)
{
    struct Case {
        int rangeX, rangeY;
        int minX, maxX, minY, maxY;
    };
    const Case cases[] = {
        {5, 0, 95, 100, 100, 100},
        {0, 7, 100, 100, 93, 100},
        {3, 3, 97, 100, 97, 100},
        {-1, 0, 99, 100, 100, 100},
    };
    for (const Case& c : cases) {
        std::set<int> xs, ys;
        for (int second = 0; second < 300; ++second) {
            sim().simClock().setEpochMs(qint64(1700000000 + second) * 1000);
            mouseMoveRand(100, 100, c.rangeX, c.rangeY);
            const QPoint p = pointer();
            ASSERT_GE(p.x(), c.minX) << c.rangeX;
            ASSERT_LE(p.x(), c.maxX) << c.rangeX;
            ASSERT_GE(p.y(), c.minY) << c.rangeY;
            ASSERT_LE(p.y(), c.maxY) << c.rangeY;
            xs.insert(p.x());
            ys.insert(p.y());
        }
        EXPECT_EQ(int(xs.size()), c.maxX - c.minX + 1) << "every offset occurs, range " << c.rangeX;
        EXPECT_EQ(int(ys.size()), c.maxY - c.minY + 1) << "every offset occurs, range " << c.rangeY;
    }
}

TEST_F(InputTest, MoveRandReseedsFromTheCalendarSecond)
{
    const qint64 second = 1700000123;
    PseudoRandom reference;
    reference.seed(quint32(second));
    const int dx = reference.next() % 6 - 5;
    const int dy = reference.next() % 9 - 8;

    sim().simClock().setEpochMs(second * 1000 + 10);
    mouseMoveRand(500, 400, 5, 8);
    EXPECT_EQ(pointer(), QPoint(500 + dx, 400 + dy));
    EXPECT_TRUE(m_log.contains(QString("x:500,y:400,randX:%1,randY:%2").arg(dx).arg(dy)));

    sim().simClock().setEpochMs(second * 1000 + 990);
    mouseMove(0, 0);
    mouseMoveRand(500, 400, 5, 8);
    EXPECT_EQ(pointer(), QPoint(500 + dx, 400 + dy)) << "same second, same offsets";

    PseudoRandom later;
    later.seed(quint32(second + 1));
    const int laterDx = later.next() % 6 - 5;
    sim().simClock().setEpochMs((second + 1) * 1000);
    mouseMoveRand(500, 400, 5, 0);
    EXPECT_EQ(pointer(), QPoint(500 + laterDx, 400));
}

TEST_F(InputTest, GetMousePosGivesScriptCoordinatesThatLeadBackToThePointer)
{
    placePointer(250, 300);
    EXPECT_EQ(getMousePos(), QPoint(250, 300));
    EXPECT_TRUE(m_log.contains("=======================cur mouse pos x:250,cur mouse pos y:300"));

    const WindowHandle window = sim().simWindows().addWindow({100, 50, 700, 450}, "Game", "GameClass");
    const RunContextScope run(RunContext::forWindow(window));
    const QPoint script = getMousePos();
    EXPECT_EQ(script, QPoint(150, 250));
    EXPECT_TRUE(m_log.contains("=======================cur mouse pos x:150,cur mouse pos y:250"));
    mouseMove(0, 0);
    mouseMove(script.x(), script.y());
    EXPECT_EQ(pointer(), QPoint(250, 300));

    placePointer(20, 10);
    EXPECT_EQ(getMousePos(), QPoint(-80, -40)) << "outside the window: not clamped, so it still leads back";
    EXPECT_TRUE(events().empty()) << "reading the pointer injects nothing";
}

} // namespace
