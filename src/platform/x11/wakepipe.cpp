#include "platform/x11/wakepipe.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform::x11 {

WakePipe::WakePipe()
{
    if (pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0)
        m_fds[0] = m_fds[1] = -1;
}

WakePipe::~WakePipe()
{
    for (int fd : m_fds) {
        if (fd >= 0)
            close(fd);
    }
}

void WakePipe::wake()
{
    const char byte = 1;
    if (m_fds[1] >= 0 && write(m_fds[1], &byte, 1) < 0) {
        // Full: the reader has a wake-up pending already.
    }
}

void WakePipe::drain()
{
    char bytes[64];
    while (m_fds[0] >= 0 && read(m_fds[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace platform::x11
