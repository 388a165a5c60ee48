#pragma once

// Moves the pointer the way some programs do, with XWarpPointer on a
// connection of its own: the server makes no raw input events for it. False
// when the display cannot be opened.
bool warpPointer(int x, int y);
