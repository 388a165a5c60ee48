#include "packages/packageresult.h"

QString PackageResult::message() const
{
    switch (error) {
    case PackageError::None:
        return QStringLiteral("done");
    case PackageError::BadName:
        return QStringLiteral("'%1' cannot be a script name").arg(detail);
    case PackageError::SourceMissing:
        return QStringLiteral("%1 does not exist").arg(detail);
    case PackageError::NothingToPack:
        return QStringLiteral("the script folder %1 holds no files").arg(detail);
    case PackageError::CannotRead:
        return QStringLiteral("cannot read %1").arg(detail);
    case PackageError::CannotWrite:
        return QStringLiteral("cannot write %1").arg(detail);
    case PackageError::CipherFailed:
        return QStringLiteral("the cipher failed: %1").arg(detail);
    case PackageError::NotAPackage:
        return QStringLiteral("%1 is not a script package").arg(detail);
    case PackageError::ChecksumMismatch:
        return QStringLiteral("%1 is damaged or was not made for Tarnwick: its checksum does not match").arg(detail);
    case PackageError::NotAnArchive:
        return QStringLiteral("the package holds no readable archive: %1").arg(detail);
    case PackageError::UnsafeEntry:
        return QStringLiteral("the package holds an entry that is refused: %1").arg(detail);
    case PackageError::TooLarge:
        return QStringLiteral("the package is too large: %1").arg(detail);
    case PackageError::TargetExists:
        return QStringLiteral("%1 already exists; nothing was overwritten").arg(detail);
    case PackageError::Declined:
        return QStringLiteral("not imported: its script makes calls beyond the script API (%1)").arg(detail);
    }
    return QString();
}
