#pragma once

#include <QProcess>
#include <QString>

namespace testsupport {

// Runs the openbox window manager on $DISPLAY for the guard's life. The
// constructor returns once openbox manages the screen (it has announced
// itself on the root window), or gives up after a generous limit: check
// running().
class OpenboxGuard {
public:
    OpenboxGuard();
    ~OpenboxGuard();
    OpenboxGuard(const OpenboxGuard&) = delete;
    OpenboxGuard& operator=(const OpenboxGuard&) = delete;

    bool running() const { return m_running; }
    QString error() const { return m_error; }

private:
    QProcess m_process;
    bool m_running = false;
    QString m_error;
};

} // namespace testsupport
