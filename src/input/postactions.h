#pragma once

#include "platform/wintypes.h"

// Button clicks posted straight into one window, without the pointer: the
// background mode of the continuous clicker. (x, y) is relative to the
// window's outer rectangle; each coordinate is cut to 16 bits and packed as
// (y << 16) | x. The two messages of a click follow each other without a
// pause. Each returns false when the window no longer takes messages.

bool postLeftClick(int x, int y, platform::WindowHandle window);
bool postLeftDoubleClick(int x, int y, platform::WindowHandle window);
bool postRightClick(int x, int y, platform::WindowHandle window);
bool postRightDoubleClick(int x, int y, platform::WindowHandle window);
bool postMiddleClick(int x, int y, platform::WindowHandle window);
bool postMiddleDoubleClick(int x, int y, platform::WindowHandle window);
