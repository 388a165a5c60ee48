// One image-search attempt, several ways on the same images, interleaved so
// that machine load hits them alike:
//   fast:  searchImage as scripts call it (template decoded once, capture in
//          memory, the score map computed in bands on every core);
//   match: the banded match alone on the decoded images;
//   file:  the capture written to a BMP file, both files decoded, matched
//          (1920 x 1080 with 64 x 64 only);
//   bare:  one cv::matchTemplate call alone on the decoded images, the
//          reference.
// Screens of 1920 x 1080 and 1366 x 768 with templates of 64 x 64 and
// 200 x 100. The screen is the simulated one, showing noise; with
// TARNWICK_PLATFORM=x11 it is the X server's (captured through MIT-SHM), only
// the sizes that match it are measured, and the templates are cut from what
// it shows.
//
// The last line reads: RESULT threads=.. fast_vs_bare=.. (1920 x 1080, 64 x 64)
// file_vs_bare=.. and per case <case>_fast_ms, <case>_match_ms, <case>_bare_ms,
// <case>_fast_vs_bare, <case>_match_vs_bare.

#include "backendchoice.h"
#include "benchsupport.h"
#include "context/mycontext.h"
#include "engine/capturefile.h"
#include "engine/imagesearch.h"
#include "engine/matchtemplatefile.h"
#include "engine/templatematch.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>

namespace {

using benchsupport::Clock;
using benchsupport::msSince;

struct Case {
    std::string name;
    QSize screen;
    QSize templ;
    bool withFile = false;
    // The simulated desktop of this case, installed while it runs.
    std::unique_ptr<platform::Platform> desktop;
    QString templatePath;
    cv::Mat screenBgr;
    cv::Mat templBgr;
    benchsupport::Samples fast;
    benchsupport::Samples match;
    benchsupport::Samples file;
    benchsupport::Samples bare;
};

QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

// What the screen shows, as the platform captures it.
QImage screenImage(QSize size)
{
    platform::ScreenImage captured;
    if (!platform::current().screen().capture(0, 0, size.width(), size.height(), &captured))
        return QImage();
    return QImage(captured.pixels.data(), captured.width, captured.height, captured.stride, QImage::Format_RGB32)
        .copy();
}

bool prepare(Case* c, const QTemporaryDir& dir)
{
    const QImage screen = screenImage(c->screen);
    if (screen.isNull())
        return false;
    c->templatePath = dir.filePath(QString::fromStdString(c->name) + ".png");
    // Off the middle, so that no band layout favours it.
    const QPoint at(c->screen.width() * 3 / 5, c->screen.height() * 4 / 7);
    if (!screen.copy(QRect(at, c->templ)).save(c->templatePath))
        return false;
    const QImage rgb888 = screen.convertToFormat(QImage::Format_RGB888).rgbSwapped();
    c->screenBgr = cv::Mat(rgb888.height(), rgb888.width(), CV_8UC3, const_cast<uchar*>(rgb888.constBits()),
                           size_t(rgb888.bytesPerLine()))
                       .clone();
    c->templBgr = cv::imread(c->templatePath.toStdString(), cv::IMREAD_COLOR);
    return !c->templBgr.empty();
}

void attempt(benchmark::State& state, Case* c)
{
    std::unique_ptr<platform::Platform> previous;
    if (c->desktop)
        previous = platform::install(std::move(c->desktop));
    cv::Mat scores;
    for (auto _ : state) {
        auto start = Clock::now();
        const ImageSearchResult found = searchImage(c->templatePath, 99, 0);
        c->fast.add(msSince(start));
        if (found.percent < 99)
            state.SkipWithError("the fast path did not find the template");

        start = Clock::now();
        TemplateMatch match;
        QString whyNot;
        bestTemplateMatch(c->screenBgr, c->templBgr, &scores, &match, &whyNot);
        c->match.add(msSince(start));
        if (matchPercent(match.value) < 99)
            state.SkipWithError("the banded match did not find the template");

        if (c->withFile) {
            start = Clock::now();
            const QString capture = captureAreaToFile(0, 0, c->screen.width(), c->screen.height());
            const std::unique_ptr<Loc> loc = matchTemplateFile(capture, c->templatePath);
            QFile::remove(capture);
            c->file.add(msSince(start));
            if (!loc || loc->percent() < 99)
                state.SkipWithError("the file path did not find the template");
        }

        start = Clock::now();
        cv::matchTemplate(c->screenBgr, c->templBgr, scores, cv::TM_CCOEFF_NORMED);
        c->bare.add(msSince(start));
        benchmark::DoNotOptimize(scores.data);
    }
    if (previous)
        c->desktop = platform::install(std::move(previous));
    state.counters["fast_ms"] = c->fast.median();
    state.counters["match_ms"] = c->match.median();
    state.counters["bare_ms"] = c->bare.median();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    MyContext::initDataFolders(dir.path(), dir.path());
    const bool onX11 = qgetenv("TARNWICK_PLATFORM") == "x11";
    std::unique_ptr<platform::Platform> x11;
    if (onX11) {
        BackendChoice backend = BackendChoice::fromEnvironment();
        if (!backend.isUsable()) {
            std::fprintf(stderr, "bench-imagesearch: %s\n", qUtf8Printable(backend.whyNot()));
            return 1;
        }
        x11 = backend.take();
    }

    std::vector<Case> cases(4);
    cases[0].name = "fhd64";
    cases[0].screen = {1920, 1080};
    cases[0].templ = {64, 64};
    cases[0].withFile = true;
    cases[1].name = "fhd200x100";
    cases[1].screen = {1920, 1080};
    cases[1].templ = {200, 100};
    cases[2].name = "hd64";
    cases[2].screen = {1366, 768};
    cases[2].templ = {64, 64};
    cases[3].name = "hd200x100";
    cases[3].screen = {1366, 768};
    cases[3].templ = {200, 100};

    if (onX11)
        platform::install(std::move(x11));
    std::vector<Case*> measured;
    for (Case& c : cases) {
        if (onX11) {
            if (platform::current().windows().screenSize() != c.screen)
                continue;
        } else {
            auto desktop = std::make_unique<platform::SimDesktop>(c.screen);
            desktop->simScreen().setImage(noise(c.screen));
            platform::install(std::move(desktop));
        }
        if (!prepare(&c, dir)) {
            std::fprintf(stderr, "bench-imagesearch: cannot prepare %s\n", c.name.c_str());
            return 1;
        }
        if (!onX11)
            c.desktop = platform::install(nullptr);
        benchmark::RegisterBenchmark(("attempt/" + c.name).c_str(), attempt, &c)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
        measured.push_back(&c);
    }
    if (measured.empty()) {
        std::fprintf(stderr, "bench-imagesearch: the screen has none of the measured sizes\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::vector<std::pair<std::string, double>> result = {{"x11", onX11 ? 1.0 : 0.0},
                                                          {"threads", double(cv::getNumThreads())}};
    for (const Case* c : measured) {
        if (c->withFile) {
            result.push_back({"fast_vs_bare", c->fast.median() / c->bare.median()});
            result.push_back({"file_vs_bare", c->file.median() / c->bare.median()});
        }
    }
    for (const Case* c : measured) {
        result.push_back({c->name + "_fast_ms", c->fast.median()});
        result.push_back({c->name + "_match_ms", c->match.median()});
        result.push_back({c->name + "_bare_ms", c->bare.median()});
        result.push_back({c->name + "_fast_vs_bare", c->fast.median() / c->bare.median()});
        result.push_back({c->name + "_match_vs_bare", c->match.median() / c->bare.median()});
    }
    benchsupport::printResult(result);
    return 0;
}
