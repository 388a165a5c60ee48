#include "conclickthread.h"

#include "clickareas.h"
#include "clickcodes.h"
#include "clickrate.h"
#include "context/mycontext.h"
#include "input/absolutecoordinate.h"
#include "input/heldinput.h"
#include "input/heldinputguard.h"
#include "input/inputactions.h"
#include "input/postactions.h"
#include "platform/platform.h"
#include "platform/winconst.h"

#include <QDebug>

#include <algorithm>

namespace {

// The operations of one button: the flags of its click, and posted to a
// window as a single or a double click.
struct ButtonActions {
    quint32 clickFlags;
    bool (*post)(int, int, platform::WindowHandle);
    bool (*postDouble)(int, int, platform::WindowHandle);
};

const ButtonActions* actionsOf(int button)
{
    using namespace platform;
    static const ButtonActions left{MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, postLeftClick, postLeftDoubleClick};
    static const ButtonActions right{MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP, postRightClick,
                                     postRightDoubleClick};
    static const ButtonActions middle{MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_MIDDLEUP, postMiddleClick,
                                      postMiddleDoubleClick};
    switch (button) {
    case CLICK_BUTTON_LEFT:
        return &left;
    case CLICK_BUTTON_RIGHT:
        return &right;
    case CLICK_BUTTON_MIDDLE:
        return &middle;
    default:
        return nullptr;
    }
}

bool isClickKind(int clickKind)
{
    return clickKind == CLICK_KIND_SINGLE || clickKind == CLICK_KIND_DOUBLE;
}

} // namespace

ConClickThread::ConClickThread(int clicksPerSecond, int interval, int button, int x, int y, int clickKind,
                               int sequential, QVector<QPoint> points, int posMode, int winMode,
                               platform::WindowHandle targetWindow, QObject* parent)
    : ClickingThread(parent)
    , m_clicksPerSecond(clicksPerSecond)
    , m_interval(interval)
    , m_button(button)
    , m_x(x)
    , m_y(y)
    , m_clickKind(clickKind)
    , m_sequential(sequential)
    , m_points(std::move(points))
    , m_posMode(posMode)
    , m_winMode(winMode)
    , m_targetWindow(targetWindow)
{
}

void ConClickThread::run()
{
    HeldInputGuard releaseOnExit;
    const int wait = periodMs(m_clicksPerSecond, m_interval);
    m_counter = 0;
    qDebug().nospace() << "con click start, wait " << wait << " ms, button " << m_button << ", kind " << m_clickKind
                       << ", position mode " << m_posMode << ", window mode " << m_winMode;
    while (isRunningFlagSet()) {
        clickStep();
        pause(wait);
        m_counter = nextClickCounter(m_counter);
    }
    qDebug() << "con click end==========================";
}

void ConClickThread::clickStep()
{
    if (!actionsOf(m_button) || !isClickKind(m_clickKind))
        return;
    if (m_posMode == POSITION_CURSOR) {
        if (m_winMode == CON_CLICK_MODE_BACKGROUND)
            postAtPointer();
        else
            clickAtPointer();
        return;
    }
    QPoint point;
    if (pointForStep(&point)) {
        if (m_winMode == CON_CLICK_MODE_BACKGROUND)
            postAt(point);
        else
            clickAt(point);
    }
}

bool ConClickThread::pointForStep(QPoint* point)
{
    if (m_posMode == POSITION_FIXED) {
        *point = QPoint(m_x, m_y);
        return true;
    }
    if (m_posMode != POSITION_AREAS)
        return false;
    const int index = m_sequential != 0
        ? sequentialAreaIndex(m_counter, m_points.size())
        : randomAreaIndex(platform::current().clock().epochMs(), m_points.size());
    if (index < 0)
        return false;
    *point = m_points.at(index);
    return true;
}

// The point is a screen point the user picked, so the click goes there as
// it is: the scripts' window mode, which the shared click operations apply
// and which stays as the last script left it, has no say over the clicker.
void ConClickThread::clickAt(const QPoint& point)
{
    const quint32 flags = actionsOf(m_button)->clickFlags | platform::MOUSEEVENTF_ABSOLUTE;
    const QSize screen = MyContext::screenSize();
    const int x = toAbsoluteCoordinate(point.x(), screen.width());
    const int y = toAbsoluteCoordinate(point.y(), screen.height());
    platform::current().input().setCursorPos(point.x(), point.y());
    HeldInput::mouseEvent(flags, x, y, 0);
    if (m_clickKind == CLICK_KIND_DOUBLE) {
        pause(kDoubleClickPauseMs);
        HeldInput::mouseEvent(flags, x, y, 0);
    }
}

// A click that names no point acts where the pointer is. Asking the desktop
// where that is first (a round trip to the X server per click) would add
// nothing but time, and in lightning mode it would cost most of the rate.
void ConClickThread::clickAtPointer()
{
    const quint32 flags = actionsOf(m_button)->clickFlags;
    HeldInput::mouseEvent(flags, 0, 0, 0);
    if (m_clickKind == CLICK_KIND_DOUBLE) {
        pause(kDoubleClickPauseMs);
        HeldInput::mouseEvent(flags, 0, 0, 0);
    }
}

// A window that is gone has no rectangle to measure the pointer against:
// clicking nothing is the only answer that cannot land somewhere the user did
// not mean (a reused handle, or the screen's corner).
void ConClickThread::postAtPointer()
{
    platform::Platform& desktop = platform::current();
    platform::WinRect rect;
    if (!desktop.windows().windowRect(m_targetWindow, &rect)) {
        noteDelivery(false);
        return;
    }
    const QPoint cursor = desktop.input().cursorPos();
    postAt(QPoint(std::max(cursor.x() - rect.left, 0), std::max(cursor.y() - rect.top, 0)));
}

void ConClickThread::postAt(const QPoint& point)
{
    const ButtonActions* actions = actionsOf(m_button);
    noteDelivery(m_clickKind == CLICK_KIND_DOUBLE ? actions->postDouble(point.x(), point.y(), m_targetWindow)
                                                  : actions->post(point.x(), point.y(), m_targetWindow));
}

// The run goes on when the target is gone (the user stops it); the log says
// so once, not at every click.
void ConClickThread::noteDelivery(bool delivered)
{
    if (!delivered && !m_targetLost)
        qWarning().nospace() << "background click target " << m_targetWindow << " is gone; clicking nothing";
    else if (delivered && m_targetLost)
        qDebug().nospace() << "background click target " << m_targetWindow << " takes clicks again";
    m_targetLost = !delivered;
}
