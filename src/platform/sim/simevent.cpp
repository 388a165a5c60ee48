#include "platform/sim/simevent.h"

namespace platform {

SimEvent SimEvent::mouse(quint32 flags, int dx, int dy, qint32 data)
{
    SimEvent e;
    e.kind = Kind::Mouse;
    e.flags = flags;
    e.dx = dx;
    e.dy = dy;
    e.data = data;
    return e;
}

SimEvent SimEvent::key(int vk, int scan, quint32 flags)
{
    SimEvent e;
    e.kind = Kind::Key;
    e.vk = vk;
    e.scan = scan;
    e.flags = flags;
    return e;
}

SimEvent SimEvent::cursorPos(int x, int y)
{
    SimEvent e;
    e.kind = Kind::SetCursorPos;
    e.x = x;
    e.y = y;
    return e;
}

SimEvent SimEvent::post(WindowHandle window, quint32 message, quint64 wParam, qint64 lParam)
{
    SimEvent e;
    e.kind = Kind::PostMessage;
    e.window = window;
    e.message = message;
    e.wParam = wParam;
    e.lParam = lParam;
    return e;
}

SimEvent SimEvent::clipboard(const QString& text)
{
    SimEvent e;
    e.kind = Kind::Clipboard;
    e.text = text;
    return e;
}

SimEvent SimEvent::messageBox(const QString& title, const QString& text)
{
    SimEvent e;
    e.kind = Kind::MessageBox;
    e.title = title;
    e.text = text;
    return e;
}

SimEvent SimEvent::sleep(qint64 ms)
{
    SimEvent e;
    e.kind = Kind::Sleep;
    e.sleepMs = ms;
    return e;
}

bool SimEvent::operator==(const SimEvent& o) const
{
    return kind == o.kind && flags == o.flags && dx == o.dx && dy == o.dy && data == o.data && vk == o.vk
        && scan == o.scan && x == o.x && y == o.y && window == o.window && message == o.message
        && wParam == o.wParam && lParam == o.lParam && title == o.title && text == o.text
        && sleepMs == o.sleepMs;
}

QString SimEvent::describe() const
{
    const auto hex = [](quint64 v) { return QStringLiteral("0x") + QString::number(v, 16); };
    switch (kind) {
    case Kind::Mouse:
        return QStringLiteral("mouse flags=%1 dx=%2 dy=%3 data=%4").arg(hex(flags)).arg(dx).arg(dy).arg(data);
    case Kind::Key:
        return QStringLiteral("key vk=%1 scan=%2 flags=%3").arg(vk).arg(scan).arg(hex(flags));
    case Kind::SetCursorPos:
        return QStringLiteral("setCursorPos x=%1 y=%2").arg(x).arg(y);
    case Kind::PostMessage:
        return QStringLiteral("post window=%1 message=%2 wParam=%3 lParam=%4")
            .arg(window)
            .arg(hex(message))
            .arg(wParam)
            .arg(hex(quint64(lParam)));
    case Kind::Clipboard:
        return QStringLiteral("clipboard \"%1\"").arg(text);
    case Kind::MessageBox:
        return QStringLiteral("messageBox \"%1\" \"%2\"").arg(title, text);
    case Kind::Sleep:
        return QStringLiteral("sleep %1").arg(sleepMs);
    }
    return QString();
}

} // namespace platform
