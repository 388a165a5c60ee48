#pragma once

class QWidget;

// Tells the user that picking a position or a window cannot start because
// the desktop's pointer cannot be followed (the global mouse hook failed).
void noticePickUnavailable(QWidget* parent);
