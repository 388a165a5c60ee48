#include "support/programcopy.h"

namespace testsupport {

QProcessEnvironment ProgramCopy::environment(const QString& home, const QByteArray& display,
                                             const QProcessEnvironment& extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home);
    env.insert("XDG_RUNTIME_DIR", home);
    env.insert("TMPDIR", home);
    env.remove("TARNWICK_PLATFORM");
    if (!display.isEmpty())
        env.insert("DISPLAY", QString::fromLatin1(display));
    env.insert(extra);
    return env;
}

ProgramCopy::ProgramCopy(const QString& program, const QString& home, const QByteArray& display,
                         const QProcessEnvironment& extra, const QStringList& arguments)
{
    m_process.setProcessEnvironment(environment(home, display, extra));
    m_process.start(program, arguments);
}

ProgramCopy::~ProgramCopy()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kWaitMs);
    }
}

bool ProgramCopy::waitForExit(int timeoutMs)
{
    return waitUntil([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
}

} // namespace testsupport
