#include "platform/x11/buttonmessage.h"

#include "platform/winconst.h"

namespace platform::x11 {

namespace {

// X's core masks (X.h), spelt out so that this file needs no X header.
constexpr unsigned kShiftMask = 1u << 0;
constexpr unsigned kControlMask = 1u << 2;
constexpr unsigned kButton1Mask = 1u << 8;
constexpr unsigned kButton2Mask = 1u << 9;
constexpr unsigned kButton3Mask = 1u << 10;

constexpr quint64 kMkShift = 0x0004;
constexpr quint64 kMkControl = 0x0008;

unsigned maskOfButton(int button)
{
    switch (button) {
    case 1:
        return kButton1Mask;
    case 2:
        return kButton2Mask;
    case 3:
        return kButton3Mask;
    default:
        return 0;
    }
}

unsigned stateFromWParam(quint64 wParam)
{
    unsigned state = 0;
    if (wParam & MK_LBUTTON)
        state |= kButton1Mask;
    if (wParam & MK_RBUTTON)
        state |= kButton3Mask;
    if (wParam & MK_MBUTTON)
        state |= kButton2Mask;
    if (wParam & kMkShift)
        state |= kShiftMask;
    if (wParam & kMkControl)
        state |= kControlMask;
    return state;
}

} // namespace

std::vector<ButtonEventSpec> buttonEventsForMessage(quint32 message, quint64 wParam)
{
    int button = 0;
    int kind = 0; // 0 press, 1 release, 2 double click
    switch (message) {
    case WM_LBUTTONDOWN: button = 1; kind = 0; break;
    case WM_LBUTTONUP: button = 1; kind = 1; break;
    case WM_LBUTTONDBLCLK: button = 1; kind = 2; break;
    case WM_RBUTTONDOWN: button = 3; kind = 0; break;
    case WM_RBUTTONUP: button = 3; kind = 1; break;
    case WM_RBUTTONDBLCLK: button = 3; kind = 2; break;
    case WM_MBUTTONDOWN: button = 2; kind = 0; break;
    case WM_MBUTTONUP: button = 2; kind = 1; break;
    case WM_MBUTTONDBLCLK: button = 2; kind = 2; break;
    default: return {};
    }
    // wParam tells the buttons held once the message is handled; X tells them
    // as they were before the event: a press does not include its own button
    // yet, a release still does.
    const unsigned held = stateFromWParam(wParam);
    const ButtonEventSpec press{button, true, held & ~maskOfButton(button)};
    const ButtonEventSpec release{button, false, held | maskOfButton(button)};
    switch (kind) {
    case 0:
        return {press};
    case 1:
        return {release};
    default:
        return {press, release, press, release};
    }
}

QPoint pointFromLParam(qint64 lParam)
{
    const auto x = qint16(quint16(lParam & 0xFFFF));
    const auto y = qint16(quint16((lParam >> 16) & 0xFFFF));
    return QPoint(x, y);
}

} // namespace platform::x11
