#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <memory>

namespace testsupport {

// A private Xvfb on a display number that the server picks itself, so that
// test programs running side by side never share one. Stopped with its owner.
class XvfbServer {
public:
    // Starts Xvfb with these arguments besides the display choice (screen
    // size, disabled extensions); null with the reason in whyNot.
    static std::unique_ptr<XvfbServer> start(const QStringList& arguments, QString* whyNot);

    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // The display name, for example ":3".
    QByteArray display() const { return m_display; }
    // The server's process, for measuring what it spends.
    pid_t pid() const { return m_pid; }

private:
    XvfbServer(pid_t pid, QByteArray display, QString logPath);

    pid_t m_pid;
    QByteArray m_display;
    QString m_logPath;
};

} // namespace testsupport
