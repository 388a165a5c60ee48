#include "context/mycontext.h"
#include "engine/capturefile.h"
#include "engine/imagesearch.h"
#include "engine/matchtemplatefile.h"
#include "platform/platform.h"
#include "platform/x11/x11connection.h"
#include "platform/x11/x11screencapture.h"
#include "support/envguard.h"
#include "support/noiseimage.h"
#include "support/openboxguard.h"
#include "support/probeprocess.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/winmodeguard.h"
#include "support/xvfbserver.h"
#include "targeting/runcontext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::noiseImage;

// The picture probe (probe/xpicture.cpp), an independent client that shows a
// picture in a window of its own at a given place on the display it is
// started on.
class PictureWindow {
public:
    PictureWindow(const QImage& picture, const QPoint& at, const QString& title, const QString& ppmPath)
        : m_picture(picture)
    {
        picture.save(ppmPath, "PPM");
        m_probe = std::make_unique<testsupport::ProbeProcess>(
            QStringLiteral(TARNWICK_XPICTURE),
            QStringList{"--geometry", QStringLiteral("+%1+%2").arg(at.x()).arg(at.y()), "--title", title, "--class",
                        "TarnwickPicture", ppmPath});
        const QRegularExpressionMatch ready = m_probe->waitForLine(QRegularExpression("^ready (\\d+)$"));
        if (ready.hasMatch())
            m_window = ready.captured(1).toULongLong();
    }

    bool ready() const { return m_window != 0; }
    quint64 window() const { return m_window; }
    const QImage& picture() const { return m_picture; }

private:
    QImage m_picture;
    std::unique_ptr<testsupport::ProbeProcess> m_probe;
    quint64 m_window = 0;
};

// Where xwininfo, an independent client, sees a window's inside on the
// screen.
QPoint clientPosition(quint64 window)
{
    const testsupport::CommandResult result = testsupport::runCommand("xwininfo", {"-id", QString::number(window)});
    const QRegularExpressionMatch x = QRegularExpression("Absolute upper-left X:\\s+(-?\\d+)").match(result.out);
    const QRegularExpressionMatch y = QRegularExpression("Absolute upper-left Y:\\s+(-?\\d+)").match(result.out);
    return x.hasMatch() && y.hasMatch() ? QPoint(x.captured(1).toInt(), y.captured(1).toInt()) : QPoint(-1, -1);
}

QImage asRgb32(const platform::ScreenImage& image)
{
    QImage copy(image.pixels.data(), image.width, image.height, image.stride, QImage::Format_RGB32);
    return copy.copy();
}

class X11CaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        MyContext::initDataFolders(m_dir.path(), m_dir.path());
        const QSize screen = platform::current().windows().screenSize();
        MyContext::setScreenClass(screen.width(), screen.height(), 96.0);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    testsupport::WinModeGuard m_modeGuard;
};

TEST_F(X11CaptureTest, ReadsWhatAnotherProgramShows)
{
    const PictureWindow window(noiseImage(400, 300, 1), QPoint(300, 200), "shown picture", path("shown.ppm"));
    ASSERT_TRUE(window.ready());
    platform::ScreenImage image;
    ASSERT_TRUE(platform::current().screen().capture(300, 200, 400, 300, &image));
    EXPECT_EQ(asRgb32(image), window.picture());

    const QString file = captureAreaToFile(350, 250, 100, 80);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), window.picture().copy(50, 50, 100, 80));
}

TEST_F(X11CaptureTest, PartsOffTheScreenAreBlack)
{
    const PictureWindow window(noiseImage(200, 100, 2), QPoint(1720, 980), "corner picture", path("corner.ppm"));
    ASSERT_TRUE(window.ready());
    platform::ScreenImage image;
    ASSERT_TRUE(platform::current().screen().capture(1800, 1000, 200, 150, &image));
    const QImage captured = asRgb32(image);
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool onScreen = 1800 + x < 1920 && 1000 + y < 1080;
            const QRgb expected = onScreen ? window.picture().pixel(80 + x, 20 + y) : qRgb(0, 0, 0);
            ASSERT_EQ(captured.pixel(x, y), expected) << x << ',' << y;
        }
    }
    ASSERT_TRUE(platform::current().screen().capture(-500, -500, 100, 100, &image)) << "all off the screen";
    QImage black(100, 100, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(asRgb32(image), black);
}

TEST_F(X11CaptureTest, SearchFindsATemplateOnTheScreenAndInItsWindow)
{
    const PictureWindow window(noiseImage(400, 300, 3), QPoint(300, 200), "search picture", path("search.ppm"));
    ASSERT_TRUE(window.ready());
    window.picture().copy(150, 40, 48, 32).save(path("template.png"));

    const ImageSearchResult onScreen = searchImage(path("template.png"), 99, 0);
    EXPECT_EQ(QPoint(onScreen.x, onScreen.y), QPoint(300 + 150 + 24, 200 + 40 + 16));
    EXPECT_GE(onScreen.percent, 99);

    const platform::WindowHandle target =
        platform::current().windows().findWindow("TarnwickPicture", "search picture");
    ASSERT_NE(target, 0u);
    const RunContextScope run(RunContext::forWindow(target));
    const ImageSearchResult inWindow = searchImage(path("template.png"), 99, 0);
    EXPECT_EQ(QPoint(inWindow.x, inWindow.y), QPoint(150 + 24, 40 + 16));
    EXPECT_GE(inWindow.percent, 99);

    const std::unique_ptr<Loc> loc = matchTemplateFile(captureAreaToFile(0, 0, 1920, 1080), path("template.png"));
    ASSERT_TRUE(loc);
    EXPECT_EQ(loc->centre(), QPoint(onScreen.x, onScreen.y)) << "the file path agrees";
}

TEST_F(X11CaptureTest, WindowModeCountsFromTheFrame)
{
    const testsupport::OpenboxGuard openbox;
    ASSERT_TRUE(openbox.running()) << openbox.error().toStdString();
    const PictureWindow window(noiseImage(400, 300, 4), QPoint(300, 200), "framed picture", path("framed.ppm"));
    ASSERT_TRUE(window.ready());
    window.picture().copy(200, 100, 40, 40).save(path("template.png"));
    const platform::WindowHandle target =
        platform::current().windows().findWindow("TarnwickPicture", "framed picture");
    ASSERT_NE(target, 0u);
    platform::WinRect outer;
    ASSERT_TRUE(platform::current().windows().windowRect(target, &outer));
    const QPoint client = clientPosition(window.window());
    ASSERT_GT(client.y(), outer.top) << "openbox puts a title bar above the picture";

    const RunContextScope run(RunContext::forWindow(target));
    const ImageSearchResult found = searchImage(path("template.png"), 99, 0);
    EXPECT_EQ(QPoint(found.x, found.y), QPoint(client.x() - outer.left + 220, client.y() - outer.top + 120));
    EXPECT_GE(found.percent, 99);
}

TEST(X11ScreenCapture, UsesSharedMemoryWhereTheServerOffersIt)
{
    QString why;
    auto connection = platform::x11::X11Connection::open(qgetenv("DISPLAY"), &why);
    ASSERT_TRUE(connection) << why.toStdString();
    platform::x11::X11ScreenCapture capture(std::move(connection));
    platform::ScreenImage image;
    ASSERT_TRUE(capture.capture(0, 0, 64, 64, &image));
    EXPECT_TRUE(capture.usesSharedMemory());
}

TEST(X11ScreenCapture, FallsBackToPlainRequestsWithoutSharedMemory)
{
    QString why;
    const auto server = testsupport::XvfbServer::start({"-screen", "0", "640x480x24", "-extension", "MIT-SHM"}, &why);
    ASSERT_TRUE(server) << why.toStdString();
    QTemporaryDir dir;
    std::unique_ptr<PictureWindow> window;
    {
        const testsupport::EnvGuard display("DISPLAY", server->display());
        window = std::make_unique<PictureWindow>(noiseImage(120, 90, 5), QPoint(10, 20), "plain", dir.filePath("p.ppm"));
    }
    ASSERT_TRUE(window->ready());
    auto connection = platform::x11::X11Connection::open(server->display(), &why);
    ASSERT_TRUE(connection) << why.toStdString();
    platform::x11::X11ScreenCapture capture(std::move(connection));
    EXPECT_FALSE(capture.usesSharedMemory());
    platform::ScreenImage image;
    ASSERT_TRUE(capture.capture(10, 20, 120, 90, &image));
    EXPECT_EQ(asRgb32(image), window->picture());
}

} // namespace
