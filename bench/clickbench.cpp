#include "clickbench.h"

#include "platform/inputinjector.h"
#include "platform/winconst.h"
#include "support/runcommand.h"
#include "privatedesktop.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <numeric>

namespace clickbench {

namespace {

constexpr quint32 kPressFlags =
    platform::MOUSEEVENTF_LEFTDOWN | platform::MOUSEEVENTF_RIGHTDOWN | platform::MOUSEEVENTF_MIDDLEDOWN;

SteadyClock::time_point fromMonotonicUs(qint64 us)
{
    return SteadyClock::time_point(std::chrono::duration_cast<SteadyClock::duration>(std::chrono::microseconds(us)));
}

} // namespace

class CountingPlatform::CountingInjector : public platform::InputInjector {
public:
    explicit CountingInjector(platform::InputInjector& real)
        : m_real(real)
    {
    }

    void mouseEvent(quint32 flags, int dx, int dy, qint32 data) override
    {
        m_real.mouseEvent(flags, dx, dy, data);
        if (flags & kPressFlags) {
            const SteadyClock::time_point now = SteadyClock::now();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_presses.push_back(now);
        }
    }
    void keybdEvent(int vk, int scan, quint32 flags) override { m_real.keybdEvent(vk, scan, flags); }
    int scanCode(int vk) override { return m_real.scanCode(vk); }
    void setCursorPos(int x, int y) override { m_real.setCursorPos(x, y); }
    QPoint cursorPos() override { return m_real.cursorPos(); }
    void sync() override { m_real.sync(); }
    void giveBackBorrowedKeys() override { m_real.giveBackBorrowedKeys(); }

    std::vector<SteadyClock::time_point> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SteadyClock::time_point> taken;
        taken.swap(m_presses);
        return taken;
    }

private:
    platform::InputInjector& m_real;
    std::mutex m_mutex;
    std::vector<SteadyClock::time_point> m_presses;
};

CountingPlatform::CountingPlatform(std::unique_ptr<platform::Platform> real)
    : m_real(std::move(real))
    , m_input(std::make_unique<CountingInjector>(m_real->input()))
{
}

CountingPlatform::~CountingPlatform() = default;

QString CountingPlatform::name() const
{
    return m_real->name();
}

platform::InputInjector& CountingPlatform::input()
{
    return *m_input;
}

platform::InputObserver& CountingPlatform::observer()
{
    return m_real->observer();
}

platform::KeyboardLayout& CountingPlatform::keyboardLayout()
{
    return m_real->keyboardLayout();
}

platform::WindowSystem& CountingPlatform::windows()
{
    return m_real->windows();
}

platform::ScreenCapture& CountingPlatform::screen()
{
    return m_real->screen();
}

platform::UiServices& CountingPlatform::ui()
{
    return m_real->ui();
}

platform::Clock& CountingPlatform::clock()
{
    return m_real->clock();
}

std::vector<SteadyClock::time_point> CountingPlatform::takePresses()
{
    return m_input->take();
}

ClickProbe::ClickProbe(const QString& geometry, bool each)
    : m_process(QStringLiteral(TARNWICK_CLICKPROBE),
                each ? QStringList{"--geometry", geometry, "--each"} : QStringList{"--geometry", geometry})
{
    m_ready = m_process.waitForLine(QRegularExpression("^ready ")).hasMatch();
}

bool ClickProbe::waitForCount(long long target, long long* count, SteadyClock::time_point* last)
{
    static const QRegularExpression countLine("^count (\\d+) (\\d+)$");
    for (;;) {
        const QRegularExpressionMatch m = m_process.waitForLine(countLine);
        if (!m.hasMatch())
            return false;
        *count = m.captured(1).toLongLong();
        *last = fromMonotonicUs(m.captured(2).toLongLong());
        if (*count >= target)
            return true;
    }
}

std::vector<SteadyClock::time_point> ClickProbe::takePressTimes(int count)
{
    static const QRegularExpression pressLine("^press \\d+ -?\\d+ -?\\d+ \\d+ (\\d+)$");
    std::vector<SteadyClock::time_point> times;
    while (int(times.size()) < count) {
        const QRegularExpressionMatch m = m_process.waitForLine(pressLine);
        if (!m.hasMatch())
            break;
        times.push_back(fromMonotonicUs(m.captured(1).toLongLong()));
    }
    return times;
}

double mean(const std::vector<double>& values)
{
    if (values.empty())
        return -1;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

std::vector<double> periodErrorsMs(const std::vector<SteadyClock::time_point>& moments, double nominalMs)
{
    std::vector<double> errors;
    for (size_t i = 1; i < moments.size(); ++i) {
        const double interval = std::chrono::duration<double, std::milli>(moments[i] - moments[i - 1]).count();
        errors.push_back(std::fabs(interval - nominalMs));
    }
    return errors;
}

bool run(const QString& program, const QStringList& arguments)
{
    const testsupport::CommandResult result = testsupport::runCommand(program, arguments, 120000);
    if (!result.finished || result.exitCode != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), qPrintable(result.err));
        return false;
    }
    return true;
}

namespace {
void dropDebugLines(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

bool runOnPrivateDesktop(const char* program, int argc, char** argv, bool eachPress, CountingPlatform** platform,
                         ClickProbe** probe)
{
    const auto desktop = PrivateDesktop::start(program);
    if (!desktop)
        return false;
    QApplication app(argc, argv);
    qInstallMessageHandler(dropDebugLines);

    auto backend = desktop->backend();
    if (!backend)
        return false;
    auto counting = std::make_unique<CountingPlatform>(std::move(backend));
    *platform = counting.get();
    platform::install(std::move(counting));
    bool ready = false;
    {
        ClickProbe clickProbe("1280x800+0+0", eachPress);
        ready = clickProbe.ready();
        if (ready) {
            *probe = &clickProbe;
            platform::current().input().setCursorPos(640, 400);
            benchmark::RunSpecifiedBenchmarks();
            *probe = nullptr;
        } else {
            std::fprintf(stderr, "%s: the click probe did not start\n", program);
        }
    }
    platform::install(nullptr);
    *platform = nullptr;
    return ready;
}

} // namespace clickbench
