#pragma once

#include "platform/wintypes.h"

#include <QString>
#include <QtGlobal>

#include <ostream>

namespace platform {

// One entry of the simulated desktop's log: an injected or delivered action,
// when (simulated milliseconds since the desktop was made) and from which
// thread. Only the fields of the entry's kind are meaningful; the others stay
// at their defaults so that entries compare field by field.
struct SimEvent {
    enum class Kind { Mouse, Key, SetCursorPos, PostMessage, Clipboard, MessageBox, Sleep };

    Kind kind = Kind::Mouse;
    qint64 timeMs = 0;
    Qt::HANDLE thread = nullptr;

    // Mouse: flags, dx, dy, data. Key: vk, scan, flags.
    quint32 flags = 0;
    int dx = 0;
    int dy = 0;
    qint32 data = 0;
    int vk = 0;
    int scan = 0;
    // SetCursorPos: the requested point.
    int x = 0;
    int y = 0;
    // PostMessage.
    WindowHandle window = 0;
    quint32 message = 0;
    quint64 wParam = 0;
    qint64 lParam = 0;
    // Clipboard: text. MessageBox: title and text.
    QString title;
    QString text;
    // Sleep: the duration slept.
    qint64 sleepMs = 0;

    static SimEvent mouse(quint32 flags, int dx, int dy, qint32 data = 0);
    static SimEvent key(int vk, int scan, quint32 flags);
    static SimEvent cursorPos(int x, int y);
    static SimEvent post(WindowHandle window, quint32 message, quint64 wParam, qint64 lParam);
    static SimEvent clipboard(const QString& text);
    static SimEvent messageBox(const QString& title, const QString& text);
    static SimEvent sleep(qint64 ms);

    // Equal when both record the same action; time and thread say when and
    // where, and are compared on their own.
    bool operator==(const SimEvent& o) const;
    bool operator!=(const SimEvent& o) const { return !(*this == o); }

    // The action in one line, e.g. "mouse flags=0x8006 dx=32768 dy=32768 data=0".
    QString describe() const;
};

inline void PrintTo(const SimEvent& e, std::ostream* os)
{
    *os << e.describe().toStdString() << " @" << e.timeMs << "ms";
}

} // namespace platform
