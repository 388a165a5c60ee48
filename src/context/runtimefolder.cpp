#include "context/runtimefolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool privateFolderOfOurs(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

} // namespace

QString ensureRuntimeFolder()
{
    const QString given = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (QDir::isAbsolutePath(given) && privateFolderOfOurs(given))
        return given;
    const QString own = QDir::tempPath() + QStringLiteral("/runtime-tarnwick-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (!privateFolderOfOurs(own))
        return QString();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own));
    return own;
}
