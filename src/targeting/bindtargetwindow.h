#pragma once

class QSettings;
struct RunContext;

// Makes the context of a macro script's run from its settings: the mode from
// "winMode" (380 when missing) and, in window mode, the top-level window
// whose class name and title match "topWinClassName" and "topWinTitleName"
// exactly. Returns false only when window mode asked for a window and none
// matched; the context then holds the mode, the texts and handle 0, and the
// caller decides whether the run may go on.
bool bindTargetWindow(const QSettings& settings, RunContext* context);
