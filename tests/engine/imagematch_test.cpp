#include "engine/capturefile.h"
#include "engine/imagesearch.h"
#include "engine/matchtemplatefile.h"
#include "engine/templatematch.h"
#include "engine/templatesearch.h"
#include "enginetest.h"
#include "input/inputactions.h"
#include "targeting/runcontext.h"

#include <QFile>

#include <optional>

#include <gtest/gtest.h>

namespace {

TEST(MatchPercent, TruncatesTowardZero)
{
    const struct {
        double value;
        int percent;
    } cases[] = {{1.0, 100}, {0.999, 99}, {0.5, 50}, {0.0, 0}, {-0.5, -50}, {-0.999, -99}, {-1.0, -100}};
    for (const auto& c : cases)
        EXPECT_EQ(matchPercent(c.value), c.percent) << c.value;
    EXPECT_EQ(matchPercent(std::nan("")), kNoMatchPercent) << "a score that is no number is no match";
}

TEST(LocCentre, HalvesTruncateTowardZero)
{
    Loc loc;
    loc.set(100, 50, 10, 7, 0.99);
    EXPECT_EQ(loc.centre(), QPoint(105, 53));
    loc.set(-10, -7, 5, 3, 0.0);
    EXPECT_EQ(loc.centre(), QPoint(-8, -6));
}

class ImageMatchTest : public EngineTest {
protected:
    // Cuts a template out of what the screen shows and stores it as PNG.
    QString cutTemplate(const QImage& screen, const QRect& rect, const QString& name = "template.png")
    {
        return savePicture(name, screen.copy(rect));
    }

    int attemptsLogged() const { return m_log.lines().filter("match result===========:").size(); }

    // Makes a top-level window that the test thread's run is relative to.
    void useWindowMode(const platform::WinRect& rect)
    {
        const platform::WindowHandle window = sim().simWindows().addWindow(rect, "Target", "TargetClass");
        m_run.emplace(RunContext::forWindow(window));
    }

    std::optional<RunContextScope> m_run;
};

TEST_F(ImageMatchTest, FileMatchFindsATemplateCutFromTheScreen)
{
    const QImage screen = showNoise();
    const QString templ = cutTemplate(screen, QRect(100, 50, 10, 7));
    const QString capture = captureAreaToFile(0, 0, 1920, 1080);
    const std::unique_ptr<Loc> loc = matchTemplateFile(capture, templ);
    ASSERT_TRUE(loc);
    EXPECT_EQ(QPoint(loc->x(), loc->y()), QPoint(100, 50));
    EXPECT_EQ(QSize(loc->width(), loc->height()), QSize(10, 7));
    EXPECT_GE(loc->percent(), 99);
    EXPECT_EQ(loc->centre(), QPoint(105, 53));
}

TEST_F(ImageMatchTest, FastPathGivesTheFilePathsPlaceAndScore)
{
    const QImage screen = showNoise();
    // A template that fits nowhere exactly, so that the score is an ordinary
    // fraction whose every bit the two paths must agree on.
    QImage blurred = screen.copy(QRect(700, 300, 64, 64));
    for (int y = 0; y < 64; y += 2)
        for (int x = 0; x < 64; x += 3)
            blurred.setPixel(x, y, qRgb(128, 128, 128));
    const QString templ = savePicture("blurred.png", blurred);
    const platform::WinRect areas[] = {{0, 0, 1920, 1080}, {650, 250, 900, 500}};
    for (const platform::WinRect& area : areas) {
        const QString capture = captureAreaToFile(area.left, area.top, area.width(), area.height());
        const std::unique_ptr<Loc> loc = matchTemplateFile(capture, templ);
        ASSERT_TRUE(loc);
        TemplateSearch search(templ);
        TemplateMatch match;
        ASSERT_TRUE(search.attempt(area, &match)) << search.whyNot().toStdString();
        EXPECT_EQ(QPoint(match.x, match.y), QPoint(loc->x(), loc->y()));
        EXPECT_EQ(QPoint(match.x + area.left, match.y + area.top), QPoint(700, 300));
        EXPECT_EQ(match.value, loc->value()) << "bit for bit";
        EXPECT_LT(match.value, 0.99);
        EXPECT_GT(match.value, 0.5);
    }
}

TEST_F(ImageMatchTest, SearchReturnsTheCentreOnTheWholeScreen)
{
    const QImage screen = showNoise();
    cutTemplate(screen, QRect(1200, 800, 64, 64));
    const ImageSearchResult found = searchImage(m_root.filePath("template.png"), 99, 0);
    EXPECT_EQ(QPoint(found.x, found.y), QPoint(1232, 832));
    EXPECT_GE(found.percent, 99);
    EXPECT_LE(found.percent, 100);
}

TEST_F(ImageMatchTest, SearchInWindowModeIsRelativeToTheWindowAndLeadsTheMouseThere)
{
    const QImage screen = showNoise();
    useWindowMode(platform::WinRect{300, 200, 900, 700});
    cutTemplate(screen, QRect(300 + 150, 200 + 40, 20, 10));
    const ImageSearchResult found = searchImage(m_root.filePath("template.png"), 99, 0);
    EXPECT_EQ(QPoint(found.x, found.y), QPoint(160, 45));
    EXPECT_GE(found.percent, 99);
    mouseMove(found.x, found.y);
    EXPECT_EQ(sim().simInput().cursorPos(), QPoint(460, 245));
}

TEST_F(ImageMatchTest, SearchLooksOnlyInsideTheWindow)
{
    const QImage screen = showNoise();
    useWindowMode(platform::WinRect{300, 200, 900, 700});
    cutTemplate(screen, QRect(50, 50, 20, 20)); // outside the window
    const ImageSearchResult result = searchImage(m_root.filePath("template.png"), 90, 0);
    EXPECT_LT(result.percent, 90);
}

TEST_F(ImageMatchTest, TimeoutZeroMakesOneAttemptAndLeavesNoFile)
{
    showNoise();
    savePicture("elsewhere.png", testsupport::noiseImage(32, 32, 99));
    const QStringList before = screenshotFiles();
    const qint64 start = sim().simClock().nowMs();
    const ImageSearchResult result = searchImage(m_root.filePath("elsewhere.png"), 95, 0);
    EXPECT_LT(result.percent, 95);
    EXPECT_EQ(attemptsLogged(), 1);
    EXPECT_EQ(sim().simClock().nowMs() - start, 10) << "one pause after the attempt";
    EXPECT_EQ(screenshotFiles(), before);
}

TEST_F(ImageMatchTest, AttemptsContinueUntilTheTimeoutHasPassed)
{
    sim().simWindows().setScreenSize(QSize(120, 80));
    showNoise();
    savePicture("elsewhere.png", testsupport::noiseImage(16, 16, 99));
    const qint64 start = sim().simClock().nowMs();
    searchImage(m_root.filePath("elsewhere.png"), 95, 3);
    // An attempt every 10 ms; the one that starts 3 s after the first is the last.
    EXPECT_EQ(attemptsLogged(), 301);
    EXPECT_EQ(sim().simClock().nowMs() - start, 3010);
    EXPECT_TRUE(screenshotFiles().isEmpty());
}

TEST_F(ImageMatchTest, AFoundPictureEndsTheSearchAtOnce)
{
    const QImage screen = showNoise();
    cutTemplate(screen, QRect(10, 10, 30, 30));
    const qint64 start = sim().simClock().nowMs();
    searchImage(m_root.filePath("template.png"), 100, 5);
    EXPECT_EQ(attemptsLogged(), 1);
    EXPECT_EQ(sim().simClock().nowMs(), start) << "no pause after a find";
}

TEST_F(ImageMatchTest, TemplatesThatCannotBeUsedGiveMinusOneHundred)
{
    const QImage screen = showNoise();
    useWindowMode(platform::WinRect{300, 200, 340, 230});
    const struct {
        QString name;
        QString path;
    } cases[] = {
        {"missing file", m_root.filePath("missing.png")},
        {"not an image", writeFile("text.png", "not a picture")},
        {"empty file", writeFile("empty.png", QByteArray())},
        {"larger than the window", savePicture("large.png", screen.copy(300, 200, 64, 64))},
    };
    for (const auto& c : cases) {
        m_log.clear();
        const ImageSearchResult result = searchImage(c.path, 0, 0);
        EXPECT_EQ(result.x, 0) << c.name.toStdString();
        EXPECT_EQ(result.y, 0) << c.name.toStdString();
        EXPECT_EQ(result.percent, kNoMatchPercent) << c.name.toStdString();
        const QString capture = captureAreaToFile(300, 200, 40, 30);
        EXPECT_FALSE(matchTemplateFile(capture, c.path)) << c.name.toStdString();
        EXPECT_FALSE(matchTemplateFileMarked(capture, c.path)) << c.name.toStdString();
    }
}

TEST_F(ImageMatchTest, UnreadableFilesAreLogged)
{
    showNoise();
    const QString capture = captureAreaToFile(0, 0, 100, 100);
    EXPECT_FALSE(matchTemplateFile(capture, m_root.filePath("missing.png")));
    EXPECT_FALSE(matchTemplateFile(m_root.filePath("missing.bmp"), capture));
    EXPECT_EQ(m_log.lines().filter("读取失败").size(), 2);
}

TEST_F(ImageMatchTest, MarkedMatchFramesTheBestPlaceInGreen)
{
    QImage screen(1920, 1080, QImage::Format_RGB32);
    screen.fill(Qt::white);
    const QImage patch = testsupport::noiseImage(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            screen.setPixel(500 + x, 400 + y, patch.pixel(x, y));
    sim().simScreen().setImage(screen);
    const QString templ = savePicture("patch.png", patch);
    const std::unique_ptr<TestMat> result = matchTemplateFileMarked(captureAreaToFile(0, 0, 1920, 1080), templ);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->centre(), QPoint(520, 415));
    EXPECT_GE(result->percent(), 99);
    ASSERT_FALSE(result->markPath().isEmpty());
    EXPECT_EQ(QFileInfo(result->markPath()).absolutePath(), QFileInfo(MyContext::screenshotFolder()).absoluteFilePath());
    EXPECT_TRUE(result->markPath().endsWith(".jpg"));
    const QImage marked(result->markPath());
    ASSERT_FALSE(marked.isNull());
    // Well inside the two-pixel lines of the frame, and away from them.
    const QColor onFrame = marked.pixelColor(520, 400);
    EXPECT_GT(onFrame.green(), 200);
    EXPECT_LT(onFrame.red(), 60);
    EXPECT_LT(onFrame.blue(), 60);
    EXPECT_GT(marked.pixelColor(200, 200).red(), 200) << "the rest stays as captured";
}

} // namespace
