#include "input/inputactions.h"

#include "context/mycontext.h"
#include "input/absolutecoordinate.h"
#include "input/heldinput.h"
#include "input/pseudorandom.h"
#include "platform/platform.h"
#include "platform/winconst.h"
#include "targeting/coordmapping.h"

#include <QDebug>

#include <cstdlib>
#include <limits>

using namespace platform;

namespace {

constexpr quint32 kLeftClick = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
constexpr quint32 kRightClick = MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP | MOUSEEVENTF_ABSOLUTE;
constexpr quint32 kMiddleClick = MOUSEEVENTF_MIDDLEDOWN | MOUSEEVENTF_MIDDLEUP | MOUSEEVENTF_ABSOLUTE;
constexpr quint32 kExtendedClick = MOUSEEVENTF_XDOWN | MOUSEEVENTF_XUP | MOUSEEVENTF_ABSOLUTE;

void sendAt(quint32 flags, const QPoint& screen)
{
    const QSize size = MyContext::screenSize();
    HeldInput::mouseEvent(flags, toAbsoluteCoordinate(screen.x(), size.width()),
                          toAbsoluteCoordinate(screen.y(), size.height()), 0);
}

void sendTwiceAt(quint32 flags, const QPoint& screen)
{
    sendAt(flags, screen);
    current().clock().sleepMs(kDoubleClickPauseMs);
    sendAt(flags, screen);
}

void logLeftClick(const QPoint& screen)
{
    const QSize size = MyContext::screenSize();
    qDebug().nospace() << "mouse left click,x:" << screen.x() << ",y:" << screen.y()
                       << ",screen width:" << size.width() << ",screen height:" << size.height();
}

// The operations on screen points, shared by the positioned operations and
// the ones at the pointer.
void leftClickAt(const QPoint& s)
{
    sendAt(kLeftClick, s);
    logLeftClick(s);
}

void rightClickAt(const QPoint& s)
{
    sendAt(kRightClick, s);
    qDebug() << "mouse right click";
}

void middleClickAt(const QPoint& s)
{
    sendAt(kMiddleClick, s);
    qDebug() << "mouse middle click";
}

void leftPressAt(const QPoint& s)
{
    sendAt(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE, s);
    qDebug() << "mouse left press";
}

void leftUpAt(const QPoint& s)
{
    sendAt(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE, s);
    qDebug() << "mouse left up";
}

void rightPressAt(const QPoint& s)
{
    sendAt(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_ABSOLUTE, s);
    qDebug() << "mouse right press";
}

void rightUpAt(const QPoint& s)
{
    sendAt(MOUSEEVENTF_RIGHTUP | MOUSEEVENTF_ABSOLUTE, s);
    qDebug() << "mouse right up";
}

// The pointer's own position is used as the event's point, so the event
// names the pixel it acts on in either window mode.
QPoint pointerLogged()
{
    const QPoint p = current().input().cursorPos();
    qDebug().nospace() << "point x:" << p.x() << ",point y:" << p.y();
    return p;
}

QPoint pointer()
{
    return current().input().cursorPos();
}

// An offset in -|range|..0. The magnitude is taken because a range of -1
// would otherwise divide by zero and other negative ranges would move the
// wrong way.
int randomOffset(PseudoRandom& generator, int range)
{
    if (range == 0)
        return 0;
    const qint64 magnitude = std::llabs(qint64(range));
    return int(generator.next() % (magnitude + 1) - magnitude);
}

int clampedSum(int a, int b)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), qint64(a) + b, std::numeric_limits<int>::max()));
}

} // namespace

void mouseMove(int x, int y)
{
    sendAt(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, mapToScreen(x, y));
    qDebug() << "mouse move";
}

void mouseMoveRand(int x, int y, int rangeX, int rangeY)
{
    PseudoRandom& generator = PseudoRandom::forCurrentThread();
    if (rangeX != 0 || rangeY != 0)
        generator.seed(quint32(current().clock().epochMs() / 1000));
    const int dx = randomOffset(generator, rangeX);
    const int dy = randomOffset(generator, rangeY);
    mouseMove(clampedSum(x, dx), clampedSum(y, dy));
    qDebug().nospace() << "x:" << x << ",y:" << y << ",randX:" << dx << ",randY:" << dy;
}

void mouseLeftClick(int x, int y)
{
    leftClickAt(mapToScreen(x, y));
}

void mouseLeftDoubleClick(int x, int y)
{
    const QPoint s = mapToScreen(x, y);
    sendTwiceAt(kLeftClick, s);
    logLeftClick(s);
}

void mouseRightClick(int x, int y)
{
    rightClickAt(mapToScreen(x, y));
}

void mouseRightDoubleClick(int x, int y)
{
    sendTwiceAt(kRightClick, mapToScreen(x, y));
    qDebug() << "mouse right click";
}

void mouseMiddleClick(int x, int y)
{
    middleClickAt(mapToScreen(x, y));
}

void mouseLeftPress(int x, int y)
{
    leftPressAt(mapToScreen(x, y));
}

void mouseLeftUp(int x, int y)
{
    leftUpAt(mapToScreen(x, y));
}

void mouseRightPress(int x, int y)
{
    rightPressAt(mapToScreen(x, y));
}

void mouseRightUp(int x, int y)
{
    rightUpAt(mapToScreen(x, y));
}

void mouseLeftClickOnOriLoc()
{
    leftClickAt(pointerLogged());
    qDebug() << "mouseLeftClickOnOriLoc";
}

void mouseRightClickOnOriLoc()
{
    rightClickAt(pointer());
    qDebug() << "mouseRightClickOnOriLoc";
}

void mouseMiddleClickOnOriLoc()
{
    middleClickAt(pointerLogged());
}

void mouseLeftPressOnOriLoc()
{
    leftPressAt(pointer());
}

void mouseLeftUpOnOriLoc()
{
    leftUpAt(pointer());
}

void mouseRightPressOnOriLoc()
{
    rightPressAt(pointer());
}

void mouseRightUpOnOriLoc()
{
    rightUpAt(pointer());
}

// The mouse-click command offers the two extended buttons in the order
// "back", "forward", which are XBUTTON1 and XBUTTON2 on every mouse and in
// every browser; the zero point is ignored because MOVE is not set.
void mouseX1Click()
{
    HeldInput::mouseEvent(kExtendedClick, 0, 0, qint32(XBUTTON1));
}

void mouseX2Click()
{
    HeldInput::mouseEvent(kExtendedClick, 0, 0, qint32(XBUTTON2));
}

void mouseWheelScroll(int direction, int notches)
{
    const qint64 delta = qint64(notches) * (direction != 0 ? WHEEL_DELTA : -WHEEL_DELTA);
    HeldInput::mouseEvent(MOUSEEVENTF_WHEEL, 0, 0,
                          qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), delta,
                                                std::numeric_limits<qint32>::max())));
}

QPoint getMousePos()
{
    const QPoint p = current().input().cursorPos();
    const QPoint script = mapToScript(p.x(), p.y());
    qDebug().nospace() << "=======================cur mouse pos x:" << script.x()
                       << ",cur mouse pos y:" << script.y();
    return script;
}
