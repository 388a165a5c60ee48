#pragma once

#include "clicking/clickingthread.h"
#include "platform/wintypes.h"

#include <QPoint>
#include <QVector>

// The worker of the mouse clicker: clicks, waits one period and clicks again
// until it is stopped. It holds copies of everything it uses; the page only
// gives its stop, which the loop reads before every click.
class ConClickThread : public ClickingThread {
    Q_OBJECT
public:
    // clicksPerSecond is 10 or 100, or -1 to wait interval milliseconds
    // instead; button 1 left, 2 right, 4 middle; (x, y) the fixed point;
    // clickKind 1 single, 2 double; sequential non-zero takes the areas'
    // points in order, zero at random; posMode 0 at the pointer, 1 at the
    // fixed point, 2 in the areas; winMode 390 injects input, 391 posts the
    // clicks to targetWindow with points relative to its outer rectangle.
    ConClickThread(int clicksPerSecond, int interval, int button, int x, int y, int clickKind, int sequential,
                   QVector<QPoint> points, int posMode, int winMode, platform::WindowHandle targetWindow,
                   QObject* parent = nullptr);

protected:
    void run() override;

private:
    void clickStep();
    void clickAt(const QPoint& point);
    void clickAtPointer();
    void postAtPointer();
    void postAt(const QPoint& point);
    bool pointForStep(QPoint* point);
    void noteDelivery(bool delivered);

    const int m_clicksPerSecond;
    const int m_interval;
    const int m_button;
    const int m_x;
    const int m_y;
    const int m_clickKind;
    const int m_sequential;
    const QVector<QPoint> m_points;
    const int m_posMode;
    const int m_winMode;
    const platform::WindowHandle m_targetWindow;
    int m_counter = 0;
    bool m_targetLost = false;
};
