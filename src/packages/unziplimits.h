#pragma once

#include <QtGlobal>

// What an archive may hold before it is refused unread, so that a small
// hostile package cannot fill the disk. A script folder holds a few files
// and pictures; these bounds leave room for thousands of them.
struct UnzipLimits {
    int maxEntries = 10000;
    quint64 maxBytes = quint64(1) << 30;
};
