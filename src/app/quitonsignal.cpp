#include "app/quitonsignal.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler may only write: the signal reaches the event loop through this
// pipe as its number.
int g_pipe[2] = {-1, -1};

} // namespace

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent)
{
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "cannot catch termination signals:" << std::strerror(errno);
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitOnSignal::quit);
    struct sigaction action = {};
    action.sa_handler = &QuitOnSignal::onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) {
        if (sigaction(signal, &action, nullptr) != 0)
            qWarning() << "cannot catch signal" << signal << ":" << std::strerror(errno);
    }
}

QuitOnSignal::~QuitOnSignal()
{
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    m_notifier.reset();
    for (int& end : g_pipe) {
        if (end >= 0)
            close(end);
        end = -1;
    }
}

void QuitOnSignal::onSignal(int signal)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (write(g_pipe[1], &number, 1) < 0) {
        // A full pipe already asks for the quit.
    }
    errno = savedErrno;
}

void QuitOnSignal::quit()
{
    unsigned char number = 0;
    while (read(g_pipe[0], &number, 1) == 1)
        qInfo() << "quitting on signal" << number;
    QCoreApplication::quit();
}
