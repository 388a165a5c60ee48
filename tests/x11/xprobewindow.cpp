#include "xprobewindow.h"

#include <QRegularExpression>

XProbeWindow::XProbeWindow(const QStringList& arguments)
    : m_probe(QStringLiteral(TARNWICK_XPROBE), arguments)
{
    const QRegularExpressionMatch ready =
        m_probe.waitForLine(QRegularExpression(QStringLiteral("^ready (\\d+) (\\d+)$")));
    if (ready.hasMatch()) {
        m_window = ready.captured(1).toULongLong();
        m_child = ready.captured(2).toULongLong();
    }
}
