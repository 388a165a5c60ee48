#pragma once

#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace testsupport {

// Shows the widget and saves what the screen shows of its window to path,
// for a person to look at; says on standard output what it saved. The
// screenshot tools use it, not the tests.
inline bool saveScreenshot(QWidget* widget, const QString& path)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget, 20000))
        return false;
    // A deliberate pause: style sheets and fonts settle into a painted frame
    // with no signal to wait on, and only the picture depends on it.
    QTest::qWait(300);
    const QRect frame = widget->frameGeometry();
    const QPixmap shot = widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool ok = shot.save(path);
    std::printf("%s %s (%dx%d)\n", ok ? "saved" : "FAILED", qPrintable(path), shot.width(), shot.height());
    return ok;
}

} // namespace testsupport
