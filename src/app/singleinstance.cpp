#include "app/singleinstance.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

bool ownPrivateFolder(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid();
}

// $XDG_RUNTIME_DIR, which is the user's alone; without one a folder of the
// user's own under the temporary folder.
QString runtimeFolder()
{
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(runtime) && ownPrivateFolder(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/tarnwick-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return ownPrivateFolder(own) ? own : QString();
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
    const QString folder = runtimeFolder();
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
