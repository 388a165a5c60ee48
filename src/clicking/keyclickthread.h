#pragma once

#include "clicking/clickingthread.h"

// The worker of the key presser: presses the modifiers and the key, holds
// them for one period, releases them in the opposite order and starts again
// at once, until it is stopped. A code of -1 leaves that key out.
class KeyClickThread : public ClickingThread {
    Q_OBJECT
public:
    // clicksPerSecond is 10 or 100, or -1 to hold interval milliseconds
    // instead; the modifier codes are left or right virtual keys.
    KeyClickThread(int clicksPerSecond, int interval, int keyCode, int shiftCode, int altCode, int ctrlCode,
                   int winCode, QObject* parent = nullptr);

protected:
    void run() override;

private:
    const int m_clicksPerSecond;
    const int m_interval;
    const int m_keyCode;
    const int m_shiftCode;
    const int m_altCode;
    const int m_ctrlCode;
    const int m_winCode;
};
