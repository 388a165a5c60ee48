#pragma once

#include "platform/wintypes.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// What independent X tools (xdotool, xwininfo) report, as the tests compare it
// with the backend's answers.
namespace xtools {

// The pointer position as xdotool reports it; (-1, -1) when it cannot.
QPoint pointerLocation();

// One window as xwininfo describes it.
struct WindowInfo {
    bool found = false;
    quint64 id = 0;
    int x = 0; // outer corner, border included
    int y = 0;
    int width = 0; // inside the border
    int height = 0;
    int border = 0;

    platform::WinRect outerRect() const
    {
        return {x, y, x + width + 2 * border, y + height + 2 * border};
    }
};

// xwininfo with a window selection such as {"-root"}, {"-id", "0x..."} or
// {"-name", "title"}.
WindowInfo windowInfo(const QStringList& selection);
WindowInfo windowInfo(quint64 id);
// The window's parent and children (bottom-most first) by xwininfo -children.
quint64 parentOf(quint64 id);
QList<quint64> childrenOf(quint64 id);

} // namespace xtools
