#pragma once

class WinInfo;

// Window mode: 380 runs a script in screen coordinates, 381 relative to its
// target window. Anything other than 380 counts as window mode.
constexpr int WIN_MODE_SCREEN = 380;
constexpr int WIN_MODE_WINDOW = 381;

// The editor state: the mode and window chosen in the macro editor, saved
// with the script and loaded back with it.
int editorWinMode();
void setEditorWinMode(int mode);
WinInfo& editorWinInfo();
