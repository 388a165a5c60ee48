// bench-idle: what the program costs while it waits for a hot-key.
//
// The program (build/bin/tarnwick, main window shown) runs on a private Xvfb
// and nothing happens for a minute (BENCH_IDLE_SECONDS changes that). The CPU
// time of every thread of the program and of the X server over that time is
// read from /proc, in nanoseconds. TARNWICK_BASELINE_APP names another build
// of the program, which then waits on an X server of its own over the same
// minute, side by side.
//
// After that bench-hooks of the same build runs, for the hooks' latency and
// completeness that the idle saving must not cost.
//
// The last line reads: RESULT program_pct=.. server_pct=.. [baseline_program_pct=..
// baseline_server_pct=..] hooks_p99_ms=.. hooks_median_ms=.. hooks_quiet_p99_ms=..
// hooks_burst_lost=..

#include "benchsupport.h"
#include "support/xvfbserver.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDefaultSeconds = 60;
constexpr auto kShowLimit = std::chrono::seconds(60);
// What start-up leaves behind (fonts, the first paint) is done by then.
constexpr auto kSettle = std::chrono::seconds(5);

// CPU time of every thread of the process so far, in nanoseconds.
double cpuNs(pid_t pid)
{
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toDouble();
    }
    return total;
}

// The program on a server of its own, with private data and temporary
// folders so that no other copy on the machine counts as a first instance.
class Waiting {
public:
    static std::unique_ptr<Waiting> start(const QString& program, QString* whyNot)
    {
        auto w = std::unique_ptr<Waiting>(new Waiting);
        w->m_server = testsupport::XvfbServer::start({"-screen", "0", "1920x1080x24"}, whyNot);
        if (!w->m_server || !w->m_home.isValid())
            return nullptr;
        const QByteArray home = QFile::encodeName(w->m_home.path());
        const QByteArray display = w->m_server->display();
        const QByteArray path = QFile::encodeName(program);
        w->m_pid = fork();
        if (w->m_pid == 0) {
            setenv("DISPLAY", display.constData(), 1);
            setenv("HOME", home.constData(), 1);
            setenv("XDG_DATA_HOME", home.constData(), 1);
            setenv("XDG_RUNTIME_DIR", home.constData(), 1);
            setenv("TMPDIR", home.constData(), 1);
            setenv("TARNWICK_PLATFORM", "x11", 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (w->m_pid < 0 || !w->waitUntilShown()) {
            *whyNot = QStringLiteral("%1 did not show its window").arg(program);
            return nullptr;
        }
        return w;
    }

    ~Waiting()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    pid_t program() const { return m_pid; }
    pid_t server() const { return m_server->pid(); }

private:
    Waiting() = default;

    bool waitUntilShown()
    {
        const auto limit = std::chrono::steady_clock::now() + kShowLimit;
        while (std::chrono::steady_clock::now() < limit) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = 0;
                return false;
            }
            QProcess search;
            search.setProcessEnvironment([this] {
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(m_server->display()));
                return env;
            }());
            search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(m_pid)});
            if (search.waitForFinished(10000) && !search.readAllStandardOutput().trimmed().isEmpty())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    std::unique_ptr<testsupport::XvfbServer> m_server;
    QTemporaryDir m_home;
    pid_t m_pid = 0;
};

struct Spent {
    double program = 0;
    double server = 0;
};

// bench-hooks' RESULT line as keys and values.
std::map<std::string, double> hooksResult(QString* whyNot)
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    QProcess hooks;
    hooks.start(QFileInfo(program).dir().filePath(QStringLiteral("bench-hooks")), QStringList());
    if (!hooks.waitForFinished(600000) || hooks.exitCode() != 0) {
        *whyNot = QStringLiteral("bench-hooks failed: %1").arg(QString::fromLocal8Bit(hooks.readAllStandardError()));
        return {};
    }
    const QStringList lines = QString::fromLocal8Bit(hooks.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    std::map<std::string, double> values;
    if (lines.isEmpty() || !lines.last().startsWith(QStringLiteral("RESULT "))) {
        *whyNot = QStringLiteral("bench-hooks printed no RESULT line");
        return {};
    }
    for (const QString& pair : lines.last().mid(7).split(' ', Qt::SkipEmptyParts)) {
        const int equals = pair.indexOf('=');
        if (equals > 0)
            values[pair.left(equals).toStdString()] = pair.mid(equals + 1).toDouble();
    }
    return values;
}

} // namespace

int main()
{
    const int seconds = qEnvironmentVariableIsSet("BENCH_IDLE_SECONDS")
        ? qEnvironmentVariableIntValue("BENCH_IDLE_SECONDS")
        : kDefaultSeconds;
    QString why;
    const auto ours = Waiting::start(QStringLiteral(TARNWICK_APP), &why);
    if (!ours) {
        std::fprintf(stderr, "bench-idle: %s\n", qPrintable(why));
        return 1;
    }
    const QByteArray baselineApp = qgetenv("TARNWICK_BASELINE_APP");
    std::unique_ptr<Waiting> baseline;
    if (!baselineApp.isEmpty()) {
        baseline = Waiting::start(QFile::decodeName(baselineApp), &why);
        if (!baseline) {
            std::fprintf(stderr, "bench-idle: %s\n", qPrintable(why));
            return 1;
        }
    }
    std::this_thread::sleep_for(kSettle);

    const auto measure = [](const Waiting& w) { return Spent{cpuNs(w.program()), cpuNs(w.server())}; };
    const Spent oursBefore = measure(*ours);
    const Spent baselineBefore = baseline ? measure(*baseline) : Spent{};
    const auto start = benchsupport::Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double elapsedNs = benchsupport::msSince(start) * 1e6;
    const Spent oursAfter = measure(*ours);
    const Spent baselineAfter = baseline ? measure(*baseline) : Spent{};
    const auto percent = [elapsedNs](double before, double after) { return (after - before) / elapsedNs * 100.0; };

    std::vector<std::pair<std::string, double>> result = {
        {"program_pct", percent(oursBefore.program, oursAfter.program)},
        {"server_pct", percent(oursBefore.server, oursAfter.server)}};
    std::printf("idle for %d s: the program used %.3f %% of a core, its X server %.3f %%\n", seconds,
                result[0].second, result[1].second);
    if (baseline) {
        result.push_back({"baseline_program_pct", percent(baselineBefore.program, baselineAfter.program)});
        result.push_back({"baseline_server_pct", percent(baselineBefore.server, baselineAfter.server)});
        std::printf("baseline beside it: the program %.3f %%, its X server %.3f %%\n", result[2].second,
                    result[3].second);
    }
    std::fflush(stdout);

    std::map<std::string, double> hooks = hooksResult(&why);
    if (hooks.empty()) {
        std::fprintf(stderr, "bench-idle: %s\n", qPrintable(why));
        return 1;
    }
    result.push_back({"hooks_median_ms", hooks["median_ms"]});
    result.push_back({"hooks_p99_ms", hooks["p99_ms"]});
    result.push_back({"hooks_quiet_p99_ms", hooks["quiet_p99_ms"]});
    result.push_back({"hooks_burst_lost", hooks["burst_lost"]});
    benchsupport::printResult(result);
    return 0;
}
