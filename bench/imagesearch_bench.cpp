// One image-search attempt on a 1920 x 1080 screen with a 64 x 64 template,
// three ways on the same images, interleaved so that machine load hits all
// three alike:
//   fast: searchImage as scripts call it (template decoded once, capture in
//         memory, match);
//   file: the capture written to a BMP file, both files decoded, matched;
//   bare: cv::matchTemplate alone on the already decoded images.
// The screen is the simulated one, showing noise; with TARNWICK_PLATFORM=x11
// it is the X server's (captured through MIT-SHM), and the template is cut
// from what it shows.

#include "backendchoice.h"
#include "benchsupport.h"
#include "context/mycontext.h"
#include "engine/capturefile.h"
#include "engine/imagesearch.h"
#include "engine/matchtemplatefile.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;

struct Fixture {
    QString templatePath;
    cv::Mat screen; // blue, green, red
    cv::Mat templ;
};

Fixture* g_fixture = nullptr;
benchsupport::Samples g_fast;
benchsupport::Samples g_file;
benchsupport::Samples g_bare;

constexpr int kTemplateX = 1000;
constexpr int kTemplateY = 600;
constexpr int kTemplateSize = 64;

QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

// What the screen shows, as the platform captures it.
QImage screenImage()
{
    platform::ScreenImage captured;
    if (!platform::current().screen().capture(0, 0, 1920, 1080, &captured))
        return QImage();
    return QImage(captured.pixels.data(), captured.width, captured.height, captured.stride, QImage::Format_RGB32)
        .copy();
}

Fixture makeFixture(const QTemporaryDir& dir)
{
    const QImage screen = screenImage();
    Fixture f;
    f.templatePath = dir.filePath("template.png");
    screen.copy(kTemplateX, kTemplateY, kTemplateSize, kTemplateSize).save(f.templatePath);
    const QImage rgb888 = screen.convertToFormat(QImage::Format_RGB888).rgbSwapped();
    f.screen = cv::Mat(rgb888.height(), rgb888.width(), CV_8UC3, const_cast<uchar*>(rgb888.constBits()),
                       size_t(rgb888.bytesPerLine()))
                   .clone();
    f.templ = cv::imread(f.templatePath.toStdString(), cv::IMREAD_COLOR);
    return f;
}

void BM_ImageSearchAttempt(benchmark::State& state)
{
    const Fixture& f = *g_fixture;
    cv::Mat scores;
    for (auto _ : state) {
        auto start = Clock::now();
        const ImageSearchResult found = searchImage(f.templatePath, 99, 0);
        g_fast.add(msSince(start));
        if (found.percent < 99)
            state.SkipWithError("the fast path did not find the template");

        start = Clock::now();
        const QString capture = captureAreaToFile(0, 0, 1920, 1080);
        const std::unique_ptr<Loc> loc = matchTemplateFile(capture, f.templatePath);
        QFile::remove(capture);
        g_file.add(msSince(start));
        if (!loc || loc->percent() < 99)
            state.SkipWithError("the file path did not find the template");

        start = Clock::now();
        cv::matchTemplate(f.screen, f.templ, scores, cv::TM_CCOEFF_NORMED);
        g_bare.add(msSince(start));
        benchmark::DoNotOptimize(scores.data);
    }
    state.counters["fast_ms"] = g_fast.median();
    state.counters["file_ms"] = g_file.median();
    state.counters["bare_ms"] = g_bare.median();
}
BENCHMARK(BM_ImageSearchAttempt)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    MyContext::initDataFolders(dir.path(), dir.path());
    if (qgetenv("TARNWICK_PLATFORM") == "x11") {
        BackendChoice backend = BackendChoice::fromEnvironment();
        if (!backend.isUsable()) {
            std::fprintf(stderr, "bench-imagesearch: %s\n", qUtf8Printable(backend.whyNot()));
            return 1;
        }
        platform::install(backend.take());
    } else {
        auto desktop = std::make_unique<platform::SimDesktop>(QSize(1920, 1080));
        desktop->simScreen().setImage(noise(1920, 1080));
        platform::install(std::move(desktop));
    }
    if (platform::current().windows().screenSize() != QSize(1920, 1080)) {
        std::fprintf(stderr, "bench-imagesearch: needs a 1920x1080 screen\n");
        return 1;
    }
    Fixture fixture = makeFixture(dir);
    g_fixture = &fixture;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchsupport::printResult({{"x11", platform::current().name() == "x11" ? 1.0 : 0.0},
                               {"fast_ms", g_fast.median()},
                               {"file_ms", g_file.median()},
                               {"bare_ms", g_bare.median()},
                               {"fast_vs_bare", g_fast.median() / g_bare.median()},
                               {"file_vs_bare", g_file.median() / g_bare.median()}});
    return 0;
}
