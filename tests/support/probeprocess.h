#pragma once

#include "support/waits.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace testsupport {

// An independent program that a test watches through the lines it prints
// (one event a line). Stopped with its owner.
class ProbeProcess {
public:
    ProbeProcess(const QString& program, const QStringList& arguments);
    ~ProbeProcess();
    ProbeProcess(const ProbeProcess&) = delete;
    ProbeProcess& operator=(const ProbeProcess&) = delete;

    // Waits for the first unread line that matches and consumes it and every
    // line before it; the match, or an empty one when none came in time.
    QRegularExpressionMatch waitForLine(const QRegularExpression& pattern, int timeoutMs = kWaitMs);
    // Waits until count unread lines are there and consumes exactly those.
    // Fewer when they did not come in time.
    QStringList takeLines(int count, int timeoutMs = kWaitMs);
    // Unread lines as they stand, consumed.
    QStringList takeAll();

    QString errorString() const { return m_process.errorString(); }

private:
    void collect();

    QProcess m_process;
    QByteArray m_partial;
    QStringList m_unread;
};

} // namespace testsupport
