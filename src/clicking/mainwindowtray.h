#pragma once

// The main window leaves the screen for the tray while a clicking page runs
// and comes back when it stops. Nothing happens where no main window exists
// (a page on its own, as in tests).
void hideMainWindowToTray();
void restoreMainWindowFromTray();
