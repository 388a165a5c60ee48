#pragma once

#include <QString>

class QMouseEvent;

// The text of a recorded script: one script call per observed event, each
// after a pause line that reproduces the time since the previous event.

// "keyDown(vk);" for a press (auto-repeats included), "keyUp(vk);" for a
// release.
QString keyLine(bool press, int winKey);

// The line of a pointer event at its screen point: a move, or a left or right
// press or release. The middle and extended buttons give an empty line (the
// script API cannot replay them, yet their pause keeps the timing).
QString mouseLine(const QMouseEvent& event);

// "mSleep(ms);"
QString pauseLine(qint32 ms);

// Milliseconds from one X server time stamp to a later one. The stamps are
// 32-bit and wrap after about 49 days; a stamp earlier than `from` gives a
// negative pause.
qint32 pauseBetween(quint32 from, quint32 to);
