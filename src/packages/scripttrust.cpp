#include "packages/scripttrust.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char* const kMarkText = "This script was imported from a package and runs restricted until it is trusted.\n";

} // namespace

bool isScriptTrusted(const QString& scriptDir)
{
    const QFileInfo mark(QDir(scriptDir).filePath(kImportedMarkFile));
    return !mark.exists() && !mark.isSymLink();
}

bool setScriptTrusted(const QString& scriptDir, bool trusted, QString* error)
{
    const QString path = QDir(scriptDir).filePath(kImportedMarkFile);
    QFile mark(path);
    bool done = false;
    if (trusted)
        done = isScriptTrusted(scriptDir) || mark.remove();
    else
        done = mark.open(QIODevice::WriteOnly | QIODevice::Truncate) && mark.write(kMarkText) > 0;
    if (!done && error)
        *error = QStringLiteral("%1 (%2)").arg(path, mark.errorString());
    return done;
}

QString importedScriptRestriction()
{
    return QStringLiteral("it was imported from a package and is not trusted, so it runs restricted. "
                          "\"信任此脚本\" on its row in Tarnwick gives it full rights");
}
