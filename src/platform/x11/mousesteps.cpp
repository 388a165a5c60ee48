#include "platform/x11/mousesteps.h"

#include "platform/winconst.h"

#include <algorithm>
#include <cstdlib>

namespace platform::x11 {

namespace {

void click(std::vector<MouseStep>& steps, quint32 flags, quint32 down, quint32 up, int button)
{
    if (flags & down)
        steps.push_back({MouseStep::Button, 0, 0, button, true});
    if (flags & up)
        steps.push_back({MouseStep::Button, 0, 0, button, false});
}

} // namespace

int pixelFromNormalised(int n, int extent)
{
    if (extent <= 0 || n <= 0)
        return 0;
    const qint64 pixel = (qint64(n) * extent + 65535) / 65536;
    return int(std::min<qint64>(pixel, extent - 1));
}

std::vector<MouseStep> mouseSteps(quint32 flags, int dx, int dy, qint32 data, QSize screen)
{
    std::vector<MouseStep> steps;
    if (flags & MOUSEEVENTF_MOVE) {
        if (flags & MOUSEEVENTF_ABSOLUTE)
            steps.push_back({MouseStep::MoveTo, pixelFromNormalised(dx, screen.width()),
                             pixelFromNormalised(dy, screen.height()), 0, false});
        else
            steps.push_back({MouseStep::MoveBy, dx, dy, 0, false});
    }
    click(steps, flags, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1);
    click(steps, flags, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 3);
    click(steps, flags, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 2);
    if (flags & (MOUSEEVENTF_XDOWN | MOUSEEVENTF_XUP)) {
        const quint32 which = quint32(data);
        if (which & XBUTTON1)
            click(steps, flags, MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, 8);
        if (which & XBUTTON2)
            click(steps, flags, MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, 9);
    }
    if (flags & MOUSEEVENTF_WHEEL) {
        const int notches = data / WHEEL_DELTA;
        const int button = notches > 0 ? 4 : 5;
        for (int i = 0; i < std::abs(notches); ++i) {
            steps.push_back({MouseStep::Button, 0, 0, button, true});
            steps.push_back({MouseStep::Button, 0, 0, button, false});
        }
    }
    return steps;
}

} // namespace platform::x11
