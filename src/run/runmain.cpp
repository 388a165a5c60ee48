// tarnwick-run: runs a Lua script with the script API from a terminal, the
// way the program's script runner does.

#include "backendchoice.h"
#include "displayloss.h"
#include "context/mycontext.h"
#include "context/runtimefolder.h"
#include "engine/playscriptthread.h"
#include "engine/scriptchunk.h"
#include "input/heldinput.h"
#include "packages/scripttrust.h"
#include "platform/platform.h"
#include "run/runoptions.h"
#include "run/toolkitondemand.h"
#include "targeting/runcontext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kRunFailed = 1;
constexpr int kCannotStart = 2;

// Ctrl-C and SIGTERM reach the main thread through this pipe as their
// numbers, since the handler itself may do nothing but write; so do the end
// of the run and a script's first need of the widget application.
int g_mainPipe[2] = {-1, -1};
constexpr unsigned char kRunnerFinished = 0;
constexpr unsigned char kToolkitWanted = 255;

void tellMainThread(unsigned char what)
{
    if (write(g_mainPipe[1], &what, 1) < 0) {
        // A full pipe already holds a request; nothing more to say.
    }
}

void onTerminationSignal(int signal)
{
    const int savedErrno = errno;
    tellMainThread(static_cast<unsigned char>(signal));
    errno = savedErrno;
}

bool catchTerminationSignals()
{
    if (pipe2(g_mainPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = &onTerminationSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

// "SIGINT" for Ctrl-C, "SIGTERM" for kill.
QString signalName(int signal)
{
    const char* abbreviation = sigabbrev_np(signal);
    return abbreviation ? QStringLiteral("SIG") + QString::fromLatin1(abbreviation)
                        : QStringLiteral("signal %1").arg(signal);
}

void printError(const QString& text)
{
    std::fprintf(stderr, "tarnwick-run: %s\n", qUtf8Printable(text));
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    RunOptions options;
    QString error;
    if (!parseRunArguments(arguments, &options, &error)) {
        printError(error);
        std::fprintf(stderr, "Try 'tarnwick-run --help'.\n");
        return kCannotStart;
    }
    if (options.help) {
        std::fputs(qUtf8Printable(runUsage()), stdout);
        return 0;
    }
    const QFileInfo script(options.scriptPath);
    if (!script.isFile() || !script.isReadable()) {
        printError(QStringLiteral("cannot read the script %1").arg(options.scriptPath));
        return kCannotStart;
    }
    if (!options.allowBinary) {
        QFile file(options.scriptPath);
        if (file.open(QIODevice::ReadOnly) && isPrecompiledChunk(file.read(4096))) {
            printError(binaryChunkRefusal(options.scriptPath)
                       + QStringLiteral(" (--allow-binary runs precompiled chunks you trust)"));
            return kCannotStart;
        }
    }

    // The desktop is checked before the toolkit connects to it, so that a
    // missing X server or extension is reported in words.
    BackendChoice backend = BackendChoice::fromEnvironment();
    if (!backend.isUsable()) {
        printError(backend.whyNot());
        return kCannotStart;
    }
    if (backend.isSimulated() && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    if (!options.verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    ensureRuntimeFolder();
    if (!catchTerminationSignals()) {
        printError(QStringLiteral("cannot catch Ctrl-C: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return kCannotStart;
    }

    auto desktop = std::make_unique<ToolkitOnDemand>(backend.take(), [] { tellMainThread(kToolkitWanted); });
    ToolkitOnDemand& toolkit = *desktop;
    platform::install(std::move(desktop));

    RunContext context;
    if (options.windowMode) {
        platform::WindowSystem& windows = platform::current().windows();
        const platform::WindowHandle window = windows.findWindow(options.windowClass, options.windowTitle);
        if (window == 0) {
            printError(QStringLiteral("no top-level window of class '%1' titled '%2'")
                           .arg(options.windowClass, options.windowTitle));
            return kCannotStart;
        }
        context = RunContext::forWindow(window, options.windowClass, options.windowTitle);
    }

    // Until a script needs the widget application there is no event loop:
    // the runner's signals are handled on its own thread.
    PlayScriptThread runner(script.absoluteFilePath(), script.absoluteDir().dirName(), options.times, options.pauseSecs);
    runner.setAllowBinary(options.allowBinary);
    runner.setRunContext(context);
    if (options.restricted || !isScriptTrusted(script.absolutePath()))
        runner.setRestricted(true, options.restricted ? QStringLiteral("it runs restricted (--restricted)")
                                                      : importedScriptRestriction());
    runner.setImageDir(options.imageDir.isEmpty() ? script.absoluteDir().filePath(QStringLiteral("img"))
                                                  : QDir(options.imageDir).absolutePath());
    QObject::connect(&runner, &PlayScriptThread::scriptError, &runner, [&](int run, const QString& message) {
        printError(options.times > 1 ? QStringLiteral("run %1: %2").arg(run).arg(message) : message);
    }, Qt::DirectConnection);
    QObject::connect(&runner, &QThread::finished, &runner, [] { tellMainThread(kRunnerFinished); }, Qt::DirectConnection);

    std::unique_ptr<QApplication> app;
    bool finished = false;
    // Takes what reached the pipe; true when the toolkit is wanted.
    const auto readPipe = [&] {
        bool toolkitWanted = false;
        unsigned char what = 0;
        while (read(g_mainPipe[0], &what, 1) == 1) {
            if (what == kRunnerFinished) {
                finished = true;
                if (app)
                    app->quit();
            } else if (what == kToolkitWanted) {
                toolkitWanted = true;
            } else {
                // The script may be inside an operation that takes long (a
                // sleep, an image search, a message box): the stop does not
                // wait for it to return.
                printError(QStringLiteral("%1: stopping the script and releasing the keys and buttons it holds")
                               .arg(signalName(what)));
                HeldInput::releaseAllThreadsAndExit(128 + what);
            }
        }
        return toolkitWanted;
    };

    runner.start();
    bool toolkitWanted = false;
    while (!finished && !toolkitWanted) {
        pollfd wait = {g_mainPipe[0], POLLIN, 0};
        if (poll(&wait, 1, -1) > 0)
            toolkitWanted = readPipe();
    }
    if (toolkitWanted && !finished) {
        app = std::make_unique<QApplication>(argc, argv);
        endAtOnceWhenTheDisplayBreaks();
        // A message box of the script closing is not the end of the program.
        QApplication::setQuitOnLastWindowClosed(false);
        QSocketNotifier notifier(g_mainPipe[0], QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, app.get(), [&] { readPipe(); });
        toolkit.started();
        app->exec();
    }
    toolkit.refused();
    runner.wait();
    // The process ends next without closing the backend's connections: the
    // script's last input, the releases of what it held among it, is sent
    // but may not be read yet, and the X server drops what it has not read
    // from a client that has gone; nor would the keys borrowed for symbols
    // the layout lacks be given back.
    HeldInput::releaseAllThreads();
    return runner.failedRuns() > 0 ? kRunFailed : 0;
}
