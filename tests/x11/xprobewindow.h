#pragma once

#include "support/probeprocess.h"

#include <QStringList>

// The Xlib probe (probe/xprobe.cpp) in a window of its own, ready to report
// the events it receives.
class XProbeWindow {
public:
    explicit XProbeWindow(const QStringList& arguments);

    bool ready() const { return m_window != 0; }
    quint64 window() const { return m_window; }
    quint64 child() const { return m_child; }
    testsupport::ProbeProcess& events() { return m_probe; }

private:
    testsupport::ProbeProcess m_probe;
    quint64 m_window = 0;
    quint64 m_child = 0;
};
