#include "context/unsavedscript.h"

#include "context/scriptpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>

#include <signal.h>

namespace {

const char* const kMarkFile = ".unsaved";

QString markOf(const QString& scriptDir)
{
    return QDir(scriptDir).filePath(QString::fromLatin1(kMarkFile));
}

bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace

bool markUnsavedScript(const QString& name)
{
    QFile mark(markOf(macroScriptDir(name)));
    return mark.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && mark.write(QByteArray::number(QCoreApplication::applicationPid())) > 0;
}

void clearUnsavedMark(const QString& name)
{
    QFile::remove(markOf(macroScriptDir(name)));
}

bool isUnsavedScript(const QString& scriptDir)
{
    return QFile::exists(markOf(scriptDir));
}

void removeAbandonedScripts(const QString& baseFolder)
{
    const QStringList names = QDir(baseFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString dir = QDir(baseFolder).filePath(name);
        QFile mark(markOf(dir));
        if (!mark.open(QIODevice::ReadOnly))
            continue;
        bool number = false;
        const qint64 pid = mark.readAll().trimmed().toLongLong(&number);
        mark.close();
        if (!number || !processRuns(pid))
            QDir(dir).removeRecursively();
    }
}
