#pragma once

#include "packages/archiveentry.h"
#include "packages/unziplimits.h"
#include "packages/packageresult.h"

#include <QString>

// Packs a script folder into a zip archive at zipPath, replacing it: every
// regular file directly in the folder under its bare name (but the import
// mark), and when there is a folder "img", its entry "img/" and every regular
// file in it as "img/<name>". Links are not followed and deeper folders are
// not packed. A file that disappears while packing is skipped; one that
// cannot be read fails the whole archive, which is then not written.
PackageResult zipScriptFolder(const QString& scriptDir, const QString& zipPath);

// Unpacks the archive at zipPath into targetDir (created when missing) after
// checking every entry (see ZipReader). Nothing is unpacked from an archive
// that fails the checks; a failure while unpacking leaves what was written
// so far, which is why imports unpack into a folder of their own first.
PackageResult unzipPackage(const QString& zipPath, const QString& targetDir,
                           const UnzipLimits& limits = UnzipLimits());
