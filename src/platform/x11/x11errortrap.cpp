#include "platform/x11/x11errortrap.h"

#include "platform/x11/x11connection.h"

#include <X11/Xlib.h>

namespace platform::x11 {

X11ErrorTrap::X11ErrorTrap(const X11Connection& connection)
    : m_connection(connection), m_errorsBefore(connection.errorCount())
{
}

bool X11ErrorTrap::failed() const
{
    XSync(m_connection.display(), False);
    return m_connection.errorCount() != m_errorsBefore;
}

} // namespace platform::x11
