#pragma once

#include <QByteArray>

// The key every package is encrypted with: the first 16 characters of the
// lower-case hexadecimal MD5 of a passphrase compiled into the program, taken
// as bytes. Packages made by any copy of the program open in any other.
QByteArray packageKey();

// The text that packageKey() is derived from.
QByteArray packagePassphrase();
