#include "fuzzchecks.h"

#include "packages/scriptpackage.h"
#include "packages/scriptzip.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace fuzzchecks {

namespace {

// Every file and folder under root, as paths relative to it.
QSet<QString> treeOf(const QString& root)
{
    QSet<QString> paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.insert(it.next().mid(root.size() + 1));
    return paths;
}

// What lies under root outside the paths allowed: an entry that escaped its
// folder, or a temporary one left behind.
QString strays(const QString& root, const QString& input, const QString& target)
{
    for (const QString& path : treeOf(root)) {
        const bool folderAbove = path == QLatin1String("a") || path == QLatin1String("a/b");
        if (!folderAbove && path != input && path != target && !path.startsWith(target + '/'))
            return path;
    }
    return QString();
}

bool writeInput(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

QString checkPackageFile(const QByteArray& bytes)
{
    // Two levels below the scratch root, so that an entry climbing out of its
    // folder by "../.." still lands where the check sees it.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return QStringLiteral("no scratch folder");
    const QString root = scratch.path();
    const QString work = root + QStringLiteral("/a/b");
    if (!QDir().mkpath(work + QStringLiteral("/base")))
        return QStringLiteral("cannot make the folders");

    // The bytes as a package file, imported the way the pages import.
    const QString package = work + QStringLiteral("/in.wvh");
    if (!writeInput(package, bytes))
        return QStringLiteral("cannot write the input file");
    const PackageResult imported =
        importPackage(QStringLiteral("in"), package, work + QStringLiteral("/base"),
                      [](const QVector<ScriptFinding>&) { return std::optional(ImportTrust::Restricted); });
    inspectPackage(package);
    if (const QString stray = strays(root, QStringLiteral("a/b/in.wvh"), QStringLiteral("a/b/base")); !stray.isEmpty())
        return QStringLiteral("import left %1 (%2)").arg(stray, imported.message());
    const QSet<QString> base = treeOf(work + QStringLiteral("/base"));
    if (!imported.ok() && !base.isEmpty())
        return QStringLiteral("a refused import left %1").arg(*base.begin());

    // The same bytes as the archive inside a package, which a random file
    // would almost never reach past the checksum.
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    const QString archive = work + QStringLiteral("/in.zip");
    if (!writeInput(archive, bytes))
        return QStringLiteral("cannot write the archive");
    const PackageResult unzipped = unzipPackage(archive, work + QStringLiteral("/out"));
    if (const QString stray = strays(root, QStringLiteral("a/b/in.zip"), QStringLiteral("a/b/out")); !stray.isEmpty())
        return QStringLiteral("unzip wrote %1 outside its folder (%2)").arg(stray, unzipped.message());
    return QString();
}

} // namespace fuzzchecks
