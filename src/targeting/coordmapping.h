#pragma once

#include "platform/wintypes.h"

#include <QPoint>

// Translations between script coordinates and screen pixels under the window
// mode of the calling thread's run (see runcontext.h). In window mode the target's outer rectangle (frame included)
// is read at every call, so a window moved during a run is followed. When it
// cannot be read (no window bound, or the window has closed) the point is
// taken as a screen point and the fallback is logged: clicking at the script's
// raw coordinates is what the user sees in whole-screen mode, while an offset
// from a stale or zero rectangle would be a guess.

// Script point -> screen point, for every positioned input action.
QPoint mapToScreen(int x, int y);

// Screen point -> script point: the inverse of mapToScreen, without clamping,
// so that a pointer position read by a script and passed back to a positioned
// action reaches the same screen point.
QPoint mapToScript(int x, int y);

// Screen point -> point relative to a window's outer rectangle, clamped to
// 0..width and 0..height, for the position pickers. When the window's
// rectangle cannot be read the point is returned unchanged.
QPoint mapFromScreen(int x, int y, platform::WindowHandle window);

// The part of the screen an image search looks at: the primary screen in
// whole-screen mode, the target window's outer rectangle in window mode (the
// whole screen, logged, when it cannot be read).
platform::WinRect captureArea();
