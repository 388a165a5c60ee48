#pragma once

#include <QString>

// Why a package operation did not happen. The pages turn the code into their
// own notice text; the command line prints message().
enum class PackageError {
    None,
    BadName,          // the script name cannot be a folder name
    SourceMissing,    // the script folder or the package file is not there
    NothingToPack,    // the script folder holds no files
    CannotRead,       // a file exists but cannot be read
    CannotWrite,      // the output or a folder cannot be written
    CipherFailed,     // the cipher refused its key or data
    NotAPackage,      // the file's length or checksum field cannot be a package's
    ChecksumMismatch, // decrypted data differs from its checksum: damaged or another key
    NotAnArchive,     // decrypted and checked, but not a zip archive
    UnsafeEntry,      // an entry would land outside the target folder, or is a link
    TooLarge,         // more entries or bytes than a script package may hold
    TargetExists,     // a script of that name is already there
    Declined,         // the script makes calls beyond the script API and was not accepted
};

// How a package operation ended: done, or why not, with what it concerned.
struct PackageResult {
    PackageError error = PackageError::None;
    QString detail; // the path, entry or reason the error is about

    bool ok() const { return error == PackageError::None; }
    // One English sentence for the terminal.
    QString message() const;

    static PackageResult failure(PackageError error, const QString& detail = QString())
    {
        return PackageResult{error, detail};
    }
};
