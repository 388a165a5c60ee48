#include "context/resourcedir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString besideExecutable(const QString& executableDir)
{
    return QDir::cleanPath(executableDir + QStringLiteral("/res"));
}

QString underShare(const QString& executableDir)
{
    return QDir::cleanPath(executableDir + QStringLiteral("/../share/tarnwick"));
}

} // namespace

QString resourceDirFor(const QString& executableDir)
{
    return runsInstalled(executableDir) ? underShare(executableDir) : besideExecutable(executableDir);
}

QString resourceDir()
{
    return resourceDirFor(QCoreApplication::applicationDirPath());
}

bool runsInstalled(const QString& executableDir)
{
    return !QFileInfo(besideExecutable(executableDir)).isDir() && QFileInfo(underShare(executableDir)).isDir();
}
