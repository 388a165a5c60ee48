#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// The entry names of a zip archive exactly as its central directory stores
// them, or nothing when the directory cannot be found or runs past its
// bounds. The zip library replaces a NUL in a name with a space when it reads
// it; this raw view is what lets such names be refused instead.
std::optional<QList<QByteArray>> centralDirectoryNames(const QByteArray& archive);
