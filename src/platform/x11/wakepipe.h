#pragma once

namespace platform::x11 {

// A pipe through which one thread wakes another that waits in poll(): the
// read end becomes readable once wake() was called. Both ends close with it.
class WakePipe {
public:
    WakePipe();
    ~WakePipe();
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    bool isOpen() const { return m_fds[0] >= 0; }
    int readFd() const { return m_fds[0]; }
    void wake();
    // Empties the pipe, so that the next poll() waits again.
    void drain();

private:
    int m_fds[2] = {-1, -1};
};

} // namespace platform::x11
