#include "hooks/hookevents.h"

#include "keys/keytranslation.h"
#include "platform/keyboardstate.h"
#include "platform/winconst.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

std::optional<QKeyEvent> keyEventFromRecord(const platform::KeyHookRecord& record,
    const platform::KeyboardState& state, platform::KeyboardLayout& layout)
{
    using namespace platform;
    QEvent::Type type;
    switch (record.message) {
    case WM_KEYDOWN:
        type = QEvent::KeyPress;
        break;
    case WM_SYSKEYDOWN:
        qDebug() << "system key Alt pressed";
        type = QEvent::KeyPress;
        break;
    case WM_KEYUP:
        type = QEvent::KeyRelease;
        break;
    case WM_SYSKEYUP:
        qDebug() << "system key Alt released";
        type = QEvent::KeyRelease;
        break;
    default:
        return std::nullopt;
    }

    const int key = keyToQt(record.vkCode, record.scanCode, state, layout);
    const QString text = keyText(record.vkCode, record.scanCode, state, layout);
    const bool wasDown = state.isDown(record.vkCode);
    const bool autoRepeat = type == QEvent::KeyPress ? wasDown : !wasDown;
    QKeyEvent event(type, key, keyboardModifiers(state), quint32(record.scanCode), quint32(record.vkCode),
        nativeModifiers(record.flags, state), text, autoRepeat, 1);
    event.setTimestamp(record.time);
    return event;
}

std::optional<QMouseEvent> mouseEventFromRecord(const platform::MouseHookRecord& record)
{
    using namespace platform;
    const QPointF pos(record.x, record.y);
    const quint32 high = record.mouseData >> 16;

    QEvent::Type type = QEvent::MouseButtonPress;
    Qt::MouseButton button = Qt::NoButton;
    switch (record.message) {
    case WM_MOUSEMOVE:
        type = QEvent::MouseMove;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        type = record.message == WM_LBUTTONDOWN ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
        button = Qt::LeftButton;
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        type = record.message == WM_RBUTTONDOWN ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
        button = Qt::RightButton;
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        type = record.message == WM_MBUTTONDOWN ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
        button = Qt::MiddleButton;
        break;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
        if (high == XBUTTON1)
            button = Qt::XButton1;
        else if (high == XBUTTON2)
            button = Qt::XButton2;
        else
            return std::nullopt;
        type = record.message == WM_XBUTTONDOWN ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
        break;
    default:
        return std::nullopt;
    }
    QMouseEvent event(type, pos, pos, pos, button, button, Qt::NoModifier);
    event.setTimestamp(record.time);
    return event;
}

std::optional<QWheelEvent> wheelEventFromRecord(const platform::MouseHookRecord& record)
{
    if (record.message != platform::WM_MOUSEWHEEL)
        return std::nullopt;
    const QPointF pos(record.x, record.y);
    const quint32 high = record.mouseData >> 16;
    QWheelEvent wheel(pos, pos, QPoint(), QPoint(0, qint16(quint16(high))), Qt::MiddleButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    wheel.setTimestamp(record.time);
    return wheel;
}
