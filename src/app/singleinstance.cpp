#include "app/singleinstance.h"

#include "context/runtimefolder.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// ":0", ":0.0" and "unix:0" are one display; the screen number is dropped.
QString displayName()
{
    QString name = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    if (name.isEmpty())
        name = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    if (name.isEmpty())
        return QStringLiteral("none");
    name.remove(QRegularExpression(QStringLiteral("\\.\\d+$")));
    if (name.startsWith(QLatin1String("unix:")))
        name.remove(0, 4);
    return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
}

} // namespace

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    if (m_fd != -1)
        ::close(m_fd);
}

QString SingleInstance::lockPath()
{
    const QString folder = ensureRuntimeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/tarnwick-%1.lock").arg(displayName());
}

bool SingleInstance::acquire()
{
    const QString path = lockPath();
    if (path.isEmpty()) {
        qWarning("single instance: no private folder for the lock; not guarding against a second copy");
        return true;
    }
    // Not inherited by the programs a script starts, which would otherwise
    // keep the lock after the program ended.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd == -1) {
        qWarning("single instance: cannot open %s: %s", qUtf8Printable(path), std::strerror(errno));
        return true;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    const int error = errno;
    ::close(m_fd);
    m_fd = -1;
    if (error == EWOULDBLOCK)
        return false;
    qWarning("single instance: cannot lock %s: %s", qUtf8Printable(path), std::strerror(error));
    return true;
}
