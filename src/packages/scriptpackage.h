#pragma once

#include "packages/archiveentry.h"
#include "packages/unziplimits.h"
#include "packages/packageresult.h"
#include "packages/scriptscan.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// A package is a script folder packed into a zip archive, encrypted with
// AES-128-ECB under packageKey() with ISO padding, and followed by the MD5
// of the archive as 32 lower-case hexadecimal characters. Macro scripts
// travel as ".wvh", recorded scripts as ".wvr". The script's name travels
// only in the package's file name.

// The file of a script folder that runs.
inline const QString kScriptTextFile = QStringLiteral("default");

// An imported script runs restricted (see scripttrust.h) unless the user
// trusts it.
enum class ImportTrust { Restricted, Trusted };

// Asked when the script of a package being imported makes calls beyond the
// script API: no answer declines the import.
using ScriptReview = std::function<std::optional<ImportTrust>(const QVector<ScriptFinding>&)>;

// Writes targetDir/name.extension from the folder scriptDir. The archive is
// made in the system's temporary folder; the package file is replaced only
// when it has been written whole.
PackageResult exportPackage(const QString& name, const QString& extension, const QString& targetDir,
                            const QString& scriptDir);

// Unpacks the package into the new script folder baseDir/name, restricted or
// trusted as trust says. Refused when that folder exists, and when the
// package is damaged or hostile (see FileEncryption and ZipReader). When the
// script makes calls beyond the script API, review decides whether and how
// it is imported; without a review such a package is refused.
// The package is unpacked into a hidden folder beside the target that is
// moved into place only when everything succeeded, so a refusal leaves
// nothing behind.
PackageResult importPackage(const QString& name, const QString& packagePath, const QString& baseDir,
                            const ScriptReview& review = ScriptReview(),
                            ImportTrust trust = ImportTrust::Restricted);

// What a package holds, read without unpacking it anywhere.
struct PackageContents {
    PackageResult result;           // failure: damaged, hostile or unreadable
    bool checksumMatches = false;   // decrypted, and the archive matches its checksum
    QVector<ArchiveEntry> entries;  // as far as they could be read
    QVector<ScriptFinding> findings; // in its script text
};
PackageContents inspectPackage(const QString& packagePath);

// The script name a package file carries: its file name up to its last ".".
QString packageScriptName(const QString& packagePath);
