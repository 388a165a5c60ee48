#include "context/initthread.h"

#include "context/mycontext.h"
#include "context/unsavedscript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

InitThread::InitThread(QObject* parent)
    : QThread(parent)
{
}

void InitThread::run()
{
    emptyFolder(MyContext::importScratchFolder());
    removeAbandonedScripts(MyContext::macroFolder());
}

void InitThread::emptyFolder(const QString& path)
{
    // An empty path would name the working folder.
    if (path.isEmpty())
        return;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (!entry.exists())
            continue;
        if (entry.isDir())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}
