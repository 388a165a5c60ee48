#include "pickers/getwininfowt.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "hooks/globalmouseevent.h"
#include "platform/platform.h"
#include "targeting/wininfo.h"

#include <QBitmap>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
constexpr int kMaxTextLength = 512;

// The overlay windows must never be the window under the pointer: they are
// left to the window manager's care and let input pass through them.
constexpr Qt::WindowFlags kOverlayFlags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
    | Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput;
} // namespace

GetWinInfoWT::GetWinInfoWT(QWidget* parent)
    : QDialog(parent, kOverlayFlags)
    , m_crosshair(new QLabel(this, kOverlayFlags | Qt::Tool))
{
    setModal(true);
    setWindowOpacity(0.1);
    // The overlay only carries the modal loop; a pixel is enough and keeps
    // it out of the way where no compositor honours the opacity.
    setGeometry(0, 0, 1, 1);

    const QPixmap pixmap = QIcon(":/icons/icons/crosshair.png").pixmap(SizePresets::crosshair());
    m_crosshair->setPixmap(pixmap);
    m_crosshair->setFixedSize(pixmap.size());
    // Only the drawn lines are part of the window, so the point under the
    // crosshair's centre belongs to the window beneath it.
    if (!pixmap.isNull())
        m_crosshair->setMask(pixmap.mask());
}

bool GetWinInfoWT::pick(MouseHook hook, WinInfo* record, QLineEdit* titleField)
{
    if (!installMouseHook(hook)) {
        qWarning() << "window picking needs the global mouse hook, which could not be installed";
        return false;
    }
    m_record = record;
    m_titleField = titleField;
    const QMetaObject::Connection connection =
        GlobalMouseEvent::listen(hook, this, [this](const QMouseEvent& event) { onMouseEvent(event); });
    placeCrosshair(platform::current().input().cursorPos());
    m_crosshair->show();
    exec();
    disconnect(connection);
    removeMouseHook(hook);
    m_crosshair->hide();
    m_record = nullptr;
    m_titleField = nullptr;
    return true;
}

void GetWinInfoWT::onMouseEvent(const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseMove) {
        takeWindowAt(event.globalPos());
    } else if (event.type() == QEvent::MouseButtonRelease) {
        m_crosshair->hide();
        accept();
    }
}

void GetWinInfoWT::placeCrosshair(const QPoint& pos)
{
    m_crosshair->move(MyContext::toLogical(pos) - QPoint(m_crosshair->width() / 2, m_crosshair->height() / 2));
}

void GetWinInfoWT::takeWindowAt(const QPoint& pos)
{
    qDebug().noquote() << "mouse move:" << QString("(x = %1 , y = %2)").arg(pos.x()).arg(pos.y());
    platform::WindowSystem& windows = platform::current().windows();
    platform::WindowHandle window = windows.windowFromPoint(pos.x(), pos.y());
    placeCrosshair(pos);
    while (const platform::WindowHandle parent = windows.parent(window))
        window = parent;
    if (!m_record)
        return;
    m_record->setHandle(window);
    const QString title = windows.windowText(window).left(kMaxTextLength);
    m_record->setTitle(title);
    m_record->setClassName(windows.className(window).left(kMaxTextLength));
    if (m_titleField) {
        m_titleField->setText(title);
        m_titleField->setCursorPosition(0);
    }
}
