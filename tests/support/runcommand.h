#pragma once

#include "support/waits.h"

#include <QString>
#include <QStringList>

namespace testsupport {

struct CommandResult {
    bool finished = false; // false: it could not start, or outlived the limit and was killed
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs an external program to its end. The calling thread keeps processing
// its events meanwhile, because the program may need this process to answer
// (a clipboard reader asks the clipboard's owner).
CommandResult runCommand(const QString& program, const QStringList& arguments, int timeoutMs = kWaitMs);

} // namespace testsupport
