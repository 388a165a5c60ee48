#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

// The synthesised-input operations of scripts and clickers. Each runs on the
// calling thread, blocks it for its own pauses, and injects through the
// installed platform. Points are script points: mapToScreen turns them into
// screen pixels under the run window mode, and they are sent as normalised
// absolute coordinates of the primary screen. Only mouseMove moves the
// pointer; the button operations send the point but act where the pointer
// is, so scripts move first and click second.
//
// Keys and buttons pressed here are remembered per thread until released;
// see HeldInput.

// The pause between the two clicks of a double click, here and in the
// clicker.
constexpr int kDoubleClickPauseMs = 80;

void mouseMove(int x, int y);
// Moves to (x - a, y - b) with a in 0..|rangeX| and b in 0..|rangeY|, drawn
// from the thread's PseudoRandom after reseeding it with the calendar second
// (only when a range is non-zero), so that calls within one second land on
// the same point.
void mouseMoveRand(int x, int y, int rangeX, int rangeY);

void mouseLeftClick(int x, int y);
void mouseLeftDoubleClick(int x, int y);
void mouseRightClick(int x, int y);
void mouseRightDoubleClick(int x, int y);
void mouseMiddleClick(int x, int y);
void mouseLeftPress(int x, int y);
void mouseLeftUp(int x, int y);
void mouseRightPress(int x, int y);
void mouseRightUp(int x, int y);

// The same at the pointer's position, which does not move.
void mouseLeftClickOnOriLoc();
void mouseRightClickOnOriLoc();
void mouseMiddleClickOnOriLoc();
void mouseLeftPressOnOriLoc();
void mouseLeftUpOnOriLoc();
void mouseRightPressOnOriLoc();
void mouseRightUpOnOriLoc();

// Clicks of the extended buttons where the pointer is: X1 is "back", X2 is
// "forward".
void mouseX1Click();
void mouseX2Click();

// One wheel event of notches * 120, away from the user when direction is not
// 0, towards the user when it is 0.
void mouseWheelScroll(int direction, int notches);

// A virtual key (0..255) down or up, always flagged as an extended key.
// Other numbers send nothing.
void keyDown(int virtualKey);
void keyUp(int virtualKey);

// Pauses the calling thread; a negative duration pauses 0.
void mSleep(int milliseconds);

// Types text: a left click where the pointer is, a pause of 500 ms for the
// focus to follow, then every character as key events, whatever the layout
// has and the keys held meanwhile, so that it arrives in terminals as in
// other programs; the clipboard is not touched. A Windows line end is one
// Return. The text is the script's bytes, which must be UTF-8; when they are
// not, nothing is sent, false is returned and error (when given) says why,
// for the script runner to raise.
bool sayString(const QByteArray& utf8Text, QString* error = nullptr);

// The pointer position in script coordinates: relative to the target window's
// corner in window mode, so that passing it to mouseMove reaches the same
// pixel.
QPoint getMousePos();

// A modal message box titled "提醒"; blocks the calling worker until the user
// dismisses it. Invalid UTF-8 is refused as in sayString.
bool showMsgBox(const QByteArray& utf8Text, QString* error = nullptr);
