#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace packagetest {

struct ProcessResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end with generous limits; input goes to its
// standard input.
inline ProcessResult runProcess(const QString& program, const QStringList& arguments,
                                const QString& workDir = QString(), const QByteArray& input = QByteArray())
{
    QProcess process;
    // Names in the tests are UTF-8, whatever the locale the tests run in.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    if (!process.waitForStarted(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not start: " << process.errorString().toStdString();
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        ADD_FAILURE() << program.toStdString() << " crashed";
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

inline ProcessResult runPkg(const QStringList& arguments)
{
    return runProcess(QStringLiteral(TARNWICK_PKG), arguments);
}

} // namespace packagetest
