#include "context/initthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

InitThread::InitThread(QObject* parent)
    : QThread(parent)
{
}

void InitThread::run()
{
    emptyFolder(QCoreApplication::applicationDirPath() + "/res/codec");
}

void InitThread::emptyFolder(const QString& path)
{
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
