#include "packages/scriptpackage.h"

#include "packages/entryname.h"
#include "packages/fileencryption.h"
#include "packages/packagekey.h"
#include "packages/scripttrust.h"
#include "packages/scriptzip.h"
#include "packages/zipreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

namespace {

void usePackageCipher(FileEncryption* job)
{
    job->setKey(packageKey());
    job->setCipher(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
}

PackageResult makeScratch(const QTemporaryDir& scratch)
{
    if (scratch.isValid())
        return PackageResult();
    return PackageResult::failure(PackageError::CannotWrite,
                                  QStringLiteral("a temporary folder (%1)").arg(scratch.errorString()));
}

// Decrypts and checks the package into archivePath.
PackageResult decryptPackage(const QString& packagePath, const QString& archivePath)
{
    const QFileInfo info(packagePath);
    if (!info.exists())
        return PackageResult::failure(PackageError::SourceMissing, packagePath);
    if (!info.isFile())
        return PackageResult::failure(PackageError::NotAPackage, packagePath);
    const quint64 limit = UnzipLimits().maxBytes;
    if (quint64(info.size()) > limit)
        return PackageResult::failure(PackageError::TooLarge,
                                      QStringLiteral("%1 has %2 bytes, more than %3").arg(packagePath).arg(info.size()).arg(limit));
    FileEncryption job;
    job.setFiles(packagePath, archivePath);
    job.setEncrypt(false);
    usePackageCipher(&job);
    return job.start() ? PackageResult() : job.result();
}

QString findingsText(const QVector<ScriptFinding>& findings)
{
    QStringList parts;
    for (const ScriptFinding& finding : findings)
        parts << QStringLiteral("%1 on line %2").arg(finding.call).arg(finding.line);
    return parts.join(QLatin1String(", "));
}

QVector<ScriptFinding> scanScriptFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return scanScriptText(file.readAll());
}

} // namespace

PackageResult exportPackage(const QString& name, const QString& extension, const QString& targetDir,
                            const QString& scriptDir)
{
    const QString nameProblem = scriptNameProblem(name);
    if (!nameProblem.isEmpty())
        return PackageResult::failure(PackageError::BadName, nameProblem);
    const QTemporaryDir scratch;
    PackageResult result = makeScratch(scratch);
    if (!result.ok())
        return result;
    const QString archive = scratch.filePath(QStringLiteral("archive.zip"));
    result = zipScriptFolder(scriptDir, archive);
    if (!result.ok())
        return result;
    FileEncryption job;
    job.setFiles(archive, QDir(targetDir).filePath(name + '.' + extension));
    job.setEncrypt(true);
    usePackageCipher(&job);
    return job.start() ? PackageResult() : job.result();
}

PackageResult importPackage(const QString& name, const QString& packagePath, const QString& baseDir,
                            const ScriptReview& review, ImportTrust trust)
{
    const QString nameProblem = scriptNameProblem(name);
    if (!nameProblem.isEmpty())
        return PackageResult::failure(PackageError::BadName, nameProblem);
    const QString target = QDir(baseDir).filePath(name);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink())
        return PackageResult::failure(PackageError::TargetExists, target);

    const QTemporaryDir scratch;
    PackageResult result = makeScratch(scratch);
    if (!result.ok())
        return result;
    const QString archive = scratch.filePath(QStringLiteral("archive.zip"));
    result = decryptPackage(packagePath, archive);
    if (!result.ok())
        return result;

    // Unpacked beside the target, so that moving it into place is a rename
    // on the same file system; hidden, so that no script list shows it.
    if (!QDir().mkpath(baseDir))
        return PackageResult::failure(PackageError::CannotWrite, baseDir);
    const QString staging =
        QDir(baseDir).filePath(QStringLiteral(".import-") + QUuid::createUuid().toString(QUuid::Id128));
    if (!QDir().mkdir(staging))
        return PackageResult::failure(PackageError::CannotWrite, staging);
    auto removeStaging = qScopeGuard([&] { QDir(staging).removeRecursively(); });

    result = unzipPackage(archive, staging);
    if (!result.ok())
        return result;
    const QVector<ScriptFinding> findings = scanScriptFile(QDir(staging).filePath(kScriptTextFile));
    if (!findings.isEmpty()) {
        const std::optional<ImportTrust> answer = review ? review(findings) : std::nullopt;
        if (!answer)
            return PackageResult::failure(PackageError::Declined, findingsText(findings));
        trust = *answer;
    }
    // Marked before it moves into place: no moment shows the script unmarked.
    QString markError;
    if (!setScriptTrusted(staging, trust == ImportTrust::Trusted, &markError))
        return PackageResult::failure(PackageError::CannotWrite, markError);
    if (!QDir().rename(staging, target)) {
        if (QFileInfo::exists(target))
            return PackageResult::failure(PackageError::TargetExists, target);
        return PackageResult::failure(PackageError::CannotWrite, target);
    }
    removeStaging.dismiss();
    return PackageResult();
}

PackageContents inspectPackage(const QString& packagePath)
{
    PackageContents contents;
    const QTemporaryDir scratch;
    contents.result = makeScratch(scratch);
    if (!contents.result.ok())
        return contents;
    const QString archivePath = scratch.filePath(QStringLiteral("archive.zip"));
    contents.result = decryptPackage(packagePath, archivePath);
    if (!contents.result.ok())
        return contents;
    contents.checksumMatches = true;

    QFile archive(archivePath);
    if (!archive.open(QIODevice::ReadOnly)) {
        contents.result = PackageResult::failure(PackageError::CannotRead, archivePath);
        return contents;
    }
    ZipReader reader(archive.readAll());
    contents.result = reader.open();
    if (!contents.result.ok())
        return contents;
    const UnzipLimits limits;
    contents.result = reader.check(limits);
    contents.entries = reader.entries();
    if (!contents.result.ok())
        return contents;
    QByteArray script;
    contents.result = reader.read(kScriptTextFile, &script, limits);
    contents.findings = scanScriptText(script);
    return contents;
}

QString packageScriptName(const QString& packagePath)
{
    const QString fileName = QFileInfo(packagePath).fileName();
    const int dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}
