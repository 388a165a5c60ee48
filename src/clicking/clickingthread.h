#pragma once

#include "platform/stopsignal.h"

#include <QThread>

// What the two clicking workers share: their stop and their pauses. A pause
// ends the moment the stop is given, so a run with a long period stops at
// once and lets go of its keys and buttons instead of sleeping its period out.
class ClickingThread : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;

    // Safe from any thread. The run starts with the flag set, so a stop given
    // before the loop begins is kept and the loop does nothing.
    void setRunning(bool running);

protected:
    bool isRunningFlagSet() const;
    void pause(qint64 ms);

private:
    platform::StopSignal m_stop;
};
