#include "widgets/dialogfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& lastFolder()
{
    static QString folder;
    return folder;
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString dialogStartFolder()
{
    if (isFolder(lastFolder()))
        return lastFolder();
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (isFolder(desktop))
        return desktop;
    return QDir::homePath();
}

void rememberDialogChoice(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo chosen(path);
    lastFolder() = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
}
