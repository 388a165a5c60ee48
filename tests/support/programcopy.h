#pragma once

#include "support/waits.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

// One copy of the program on the test's private display (or the one given),
// with a data folder of its own so that the tests never touch the user's
// scripts. The running mark lives in the run-time folder, so tests running
// side by side (and a copy the developer runs) each get a mark of their own.
// extra adds to (or overrides) the environment. Whatever happens to the
// test, the copy ends with it.
class ProgramCopy {
public:
    ProgramCopy(const QString& program, const QString& home, const QByteArray& display = QByteArray(),
                const QProcessEnvironment& extra = QProcessEnvironment(), const QStringList& arguments = {});
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    QProcess& process() { return m_process; }
    bool waitForExit(int timeoutMs = kWaitMs);

    // The environment a copy with that home gets, for programs started
    // otherwise.
    static QProcessEnvironment environment(const QString& home, const QByteArray& display,
                                           const QProcessEnvironment& extra);

private:
    QProcess m_process;
};

} // namespace testsupport
