#include "support/probeprocess.h"

namespace testsupport {

ProbeProcess::ProbeProcess(const QString& program, const QStringList& arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
}

ProbeProcess::~ProbeProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(kWaitMs)) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }
}

void ProbeProcess::collect()
{
    m_partial += m_process.readAllStandardOutput();
    int end = 0;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_unread.append(QString::fromUtf8(m_partial.left(end)));
        m_partial.remove(0, end + 1);
    }
}

QRegularExpressionMatch ProbeProcess::waitForLine(const QRegularExpression& pattern, int timeoutMs)
{
    QRegularExpressionMatch found;
    waitUntil(
        [&] {
            collect();
            while (!m_unread.isEmpty()) {
                const QString line = m_unread.takeFirst();
                const QRegularExpressionMatch m = pattern.match(line);
                if (m.hasMatch()) {
                    found = m;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

QStringList ProbeProcess::takeLines(int count, int timeoutMs)
{
    waitUntil(
        [&] {
            collect();
            return m_unread.size() >= count;
        },
        timeoutMs);
    const QStringList lines = m_unread.mid(0, count);
    m_unread = m_unread.mid(lines.size());
    return lines;
}

QStringList ProbeProcess::takeAll()
{
    collect();
    QStringList lines;
    lines.swap(m_unread);
    return lines;
}

} // namespace testsupport
