// bench-runstart: what starting tarnwick-run costs, as whole processes.
//
// On a private Xvfb, each round starts in turn (the order rotating from round
// to round, so that machine load hits all alike):
//   run:     tarnwick-run on an empty script;
//   xdotool: xdotool getmouselocation, a small X client;
//   lua:     the stock lua5.4 on the same empty script;
//   image:   tarnwick-run on a script with one image search (the image codecs
//            are loaded on the first one), shown for what it adds.
// Each is timed from fork to the end of wait4, whose resource use gives the
// CPU time (user and system) and the peak resident memory; on a busy machine
// the CPU time is the steadier figure. TARNWICK_BASELINE_RUN names another tarnwick-run
// binary (for example one built from an older commit) to time beside ours.
//
// The last line reads: RESULT run_ms=.. xdotool_ms=.. lua_ms=.. image_ms=..
// run_vs_xdotool=.. run_vs_lua=.. run_cpu_ms=.. xdotool_cpu_ms=.. lua_cpu_ms=..
// run_peak_mib=.. xdotool_peak_mib=.. lua_peak_mib=.. image_peak_mib=..
// [baseline_ms=.. baseline_cpu_ms=.. baseline_peak_mib=.. run_vs_baseline=..]

#include "benchsupport.h"
#include "support/xvfbserver.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRounds = 40;

struct Command {
    std::string name;
    QStringList argv;
    benchsupport::Samples wallMs;
    benchsupport::Samples cpuMs;
    benchsupport::Samples peakMib;
    int failures = 0;
};

// Starts the command with its output discarded and waits for it; false when
// it could not run or did not exit with status 0.
bool timeOnce(Command* command, const QByteArray& display)
{
    std::vector<QByteArray> args;
    for (const QString& a : command->argv)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto start = benchsupport::Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.constData(), 1);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0)
        return false;
    int status = 0;
    struct rusage usage = {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    const double ms = benchsupport::msSince(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    command->wallMs.add(ms);
    const auto toMs = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    command->cpuMs.add(toMs(usage.ru_utime) + toMs(usage.ru_stime));
    command->peakMib.add(double(usage.ru_maxrss) / 1024.0);
    return true;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

} // namespace

int main()
{
    QString why;
    const auto server = testsupport::XvfbServer::start({"-screen", "0", "1920x1080x24"}, &why);
    if (!server) {
        std::fprintf(stderr, "bench-runstart: cannot start a private X server: %s\n", qPrintable(why));
        return 1;
    }
    QTemporaryDir dir;
    const QString empty = writeFile(dir, QStringLiteral("empty.lua"), QByteArray());
    QDir(dir.path()).mkpath(QStringLiteral("img"));
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(dir.filePath(QStringLiteral("img/picture.png")));
    const QString image = writeFile(dir, QStringLiteral("image.lua"), "imgMatch('picture.png', 99, 0)\n");
    if (empty.isEmpty() || image.isEmpty()) {
        std::fprintf(stderr, "bench-runstart: cannot write the scripts\n");
        return 1;
    }

    const QString ours = QStringLiteral(TARNWICK_RUN);
    std::vector<Command> commands = {
        {"run", {ours, empty}, {}, {}, {}, 0},
        {"xdotool", {"xdotool", "getmouselocation"}, {}, {}, {}, 0},
        {"lua", {"lua5.4", empty}, {}, {}, {}, 0},
        {"image", {ours, image}, {}, {}, {}, 0},
    };
    const QByteArray baseline = qgetenv("TARNWICK_BASELINE_RUN");
    if (!baseline.isEmpty())
        commands.push_back({"baseline", {QString::fromLocal8Bit(baseline), empty}, {}, {}, {}, 0});

    // One unmeasured round fills the page cache.
    for (Command& c : commands)
        timeOnce(&c, server->display());
    for (Command& c : commands) {
        c.wallMs = {};
        c.cpuMs = {};
        c.peakMib = {};
    }
    for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < commands.size(); ++i) {
            Command& c = commands[(i + size_t(round)) % commands.size()];
            if (!timeOnce(&c, server->display()))
                ++c.failures;
        }
    }

    std::vector<std::pair<std::string, double>> result;
    for (const Command& c : commands) {
        std::printf("%-9s median %7.2f ms (best %7.2f), CPU %7.2f ms, peak %6.1f MiB, %d failed\n",
                    c.name.c_str(), c.wallMs.median(), c.wallMs.best(), c.cpuMs.median(), c.peakMib.median(),
                    c.failures);
        if (c.failures > 0) {
            std::fprintf(stderr, "bench-runstart: %s failed %d times\n", c.name.c_str(), c.failures);
            return 1;
        }
    }
    const auto median = [&](const char* name) {
        for (const Command& c : commands) {
            if (c.name == name)
                return c.wallMs.median();
        }
        return 0.0;
    };
    const auto cpu = [&](const char* name) {
        for (const Command& c : commands) {
            if (c.name == name)
                return c.cpuMs.median();
        }
        return 0.0;
    };
    const auto peak = [&](const char* name) {
        for (const Command& c : commands) {
            if (c.name == name)
                return c.peakMib.median();
        }
        return 0.0;
    };
    result = {{"run_ms", median("run")},
              {"xdotool_ms", median("xdotool")},
              {"lua_ms", median("lua")},
              {"image_ms", median("image")},
              {"run_vs_xdotool", median("run") / median("xdotool")},
              {"run_vs_lua", median("run") / median("lua")},
              {"run_cpu_ms", cpu("run")},
              {"xdotool_cpu_ms", cpu("xdotool")},
              {"lua_cpu_ms", cpu("lua")},
              {"run_peak_mib", peak("run")},
              {"xdotool_peak_mib", peak("xdotool")},
              {"lua_peak_mib", peak("lua")},
              {"image_peak_mib", peak("image")}};
    if (!baseline.isEmpty()) {
        result.push_back({"baseline_ms", median("baseline")});
        result.push_back({"baseline_cpu_ms", cpu("baseline")});
        result.push_back({"baseline_peak_mib", peak("baseline")});
        result.push_back({"run_vs_baseline", median("run") / median("baseline")});
    }
    benchsupport::printResult(result);
    return 0;
}
