#pragma once

#include <QtGlobal>

// Value types that cross the platform seam. They carry the product's own
// vocabulary (window handles, rectangles, low-level hook records), which is
// what scripts and settings store; each backend translates below the seam.
namespace platform {

// An opaque window identity; 0 means no window.
using WindowHandle = quint64;

// A rectangle in screen pixels, as the desktop reports a window's: from its
// left and top edges to its right and bottom ones.
struct WinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const WinRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const WinRect& o) const { return !(*this == o); }
};

// One observed keyboard event: message is WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN
// or WM_SYSKEYUP; vkCode a virtual key with left/right modifiers told apart.
struct KeyHookRecord {
    quint32 message = 0;
    int vkCode = 0;
    int scanCode = 0;
    quint32 flags = 0;
    quint32 time = 0;
};

// One observed pointer event: message is a WM_* mouse message, point is in
// screen pixels, mouseData carries the wheel delta or the extended button in
// its high word.
struct MouseHookRecord {
    quint32 message = 0;
    int x = 0;
    int y = 0;
    quint32 mouseData = 0;
    quint32 time = 0;
};

} // namespace platform
