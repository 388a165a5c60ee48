#include "support/xvfbserver.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace testsupport {

namespace {

constexpr int kStartLimitMs = 30000;

// Reads the display number that Xvfb writes once it accepts connections.
QByteArray readDisplayNumber(int fd)
{
    QByteArray number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
    while (!number.endsWith('\n')) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {};
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return {};
        number.append(buffer, int(n));
    }
    return number.trimmed();
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 1000; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

std::unique_ptr<XvfbServer> XvfbServer::start(const QStringList& arguments, QString* whyNot)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        *whyNot = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return nullptr;
    }
    // The child inherits the write end only; the display number comes back through it.
    fcntl(fds[1], F_SETFD, 0);

    const QString logPath = QDir::temp().filePath(
        QStringLiteral("tarnwick-xvfb-%1-%2.log").arg(getpid()).arg(fds[0]));
    const QByteArray logPathBytes = QFile::encodeName(logPath);

    QList<QByteArray> args{"Xvfb", "-displayfd", QByteArray::number(fds[1]), "-nolisten", "tcp", "-noreset"};
    for (const QString& a : arguments)
        args.append(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // The server ends with the test program, even one killed by a time limit.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        const int log = open(logPathBytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || log < 0)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(log, 2);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    const int forkError = errno;
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        *whyNot = QStringLiteral("cannot start Xvfb: %1").arg(QString::fromLocal8Bit(strerror(forkError)));
        return nullptr;
    }

    const QByteArray number = readDisplayNumber(fds[0]);
    close(fds[0]);
    if (number.isEmpty()) {
        stop(pid);
        QFile log(logPath);
        const QString tail = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(2000))
                                                          : QString();
        QFile::remove(logPath);
        *whyNot = QStringLiteral("Xvfb did not report a display (is it installed? scripts/setup.sh "
                                 "installs it): %1")
                      .arg(tail);
        return nullptr;
    }
    return std::unique_ptr<XvfbServer>(new XvfbServer(pid, ":" + number, logPath));
}

XvfbServer::XvfbServer(pid_t pid, QByteArray display, QString logPath)
    : m_pid(pid), m_display(std::move(display)), m_logPath(std::move(logPath))
{
}

XvfbServer::~XvfbServer()
{
    stop(m_pid);
    QFile::remove(m_logPath);
}

} // namespace testsupport
