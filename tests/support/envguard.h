#pragma once

#include <QByteArray>

namespace testsupport {

// Sets (or unsets) an environment variable for the life of the guard and
// restores the previous state afterwards.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value, bool unset = false)
        : m_name(name), m_hadValue(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (unset)
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (m_hadValue)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* m_name;
    bool m_hadValue;
    QByteArray m_old;
};

} // namespace testsupport
