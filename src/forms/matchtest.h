#pragma once

#include "platform/wintypes.h"

#include <QString>

// What one match of a picture against the screen showed: the score as a
// whole percentage and the capture with the best place framed, or the
// notice that says why no match could be made.
struct MatchTestOutcome {
    QString notice;
    int percent = 0;
    QString markPath;
};

// Captures what a script would search (the whole screen in whole-screen
// mode, the window's outer rectangle in window mode), matches the picture
// against it and writes the framed copy. The capture itself is deleted
// before this returns; the caller deletes the framed copy when it has shown
// it. On failure nothing is left behind and the outcome carries the notice.
MatchTestOutcome runMatchTest(const QString& picturePath, int winMode, platform::WindowHandle window);
