#include "pickers/commonmouseposwt.h"

#include "context/mycontext.h"
#include "hooks/globalmouseevent.h"
#include "platform/platform.h"
#include "targeting/coordmapping.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
constexpr Qt::WindowFlags kVeilFlags =
    Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint;
} // namespace

CommonMousePosWT::CommonMousePosWT(QWidget* parent)
    : QDialog(parent, kVeilFlags)
    , m_label(new QLabel(this, kVeilFlags | Qt::Tool | Qt::X11BypassWindowManagerHint
                                   | Qt::WindowTransparentForInput))
{
    setModal(true);
    setWindowOpacity(0.1);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet("QLabel{border:1px solid red;background-color:white;padding:2px 6px;}");
}

void CommonMousePosWT::setTargets(QLineEdit* xEdit, QLineEdit* yEdit)
{
    m_xEdit = xEdit;
    m_yEdit = yEdit;
}

void CommonMousePosWT::showPosition(const QPoint& screenPos, const QPoint& value)
{
    m_value = value;
    m_label->setText(QString("( %1 , %2 )").arg(value.x()).arg(value.y()));
    m_label->adjustSize();
    m_label->move(MyContext::toLogical(screenPos) + QPoint(5, 5));
    // Before the veil is up the label waits, so that it stays out of the
    // still of the screen.
    if (isVisible()) {
        m_label->show();
        m_label->raise();
    }
}

void CommonMousePosWT::finish()
{
    if (m_xEdit)
        m_xEdit->setText(QString::number(m_value.x()));
    if (m_yEdit)
        m_yEdit->setText(QString::number(m_value.y()));
    m_label->hide();
    accept();
}

int CommonMousePosWT::exec()
{
    // Without a compositing manager the window opacity is ignored and the
    // veil would hide the desktop the user is picking from; a still of the
    // screen under it looks the same either way.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1, 1);
    m_still = screen ? screen->grabWindow(0) : QPixmap();
    setGeometry(area);
    const int result = QDialog::exec();
    m_still = QPixmap();
    return result;
}

bool CommonMousePosWT::pick(MouseHook hook, platform::WindowHandle relativeTo, QLineEdit* xEdit, QLineEdit* yEdit)
{
    if (!installMouseHook(hook)) {
        qWarning() << "position picking needs the global mouse hook, which could not be installed";
        return false;
    }
    m_relativeTo = relativeTo;
    setTargets(xEdit, yEdit);
    const QMetaObject::Connection connection =
        GlobalMouseEvent::listen(hook, this, [this](const QMouseEvent& event) { onMouseEvent(event); });
    const QPoint pointer = platform::current().input().cursorPos();
    showPosition(pointer, toValue(pointer));
    exec();
    disconnect(connection);
    removeMouseHook(hook);
    m_relativeTo = 0;
    return true;
}

void CommonMousePosWT::onMouseEvent(const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseMove)
        showPosition(event.globalPos(), toValue(event.globalPos()));
    else if (event.type() == QEvent::MouseButtonRelease)
        finish();
}

void CommonMousePosWT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_label->show();
    m_label->raise();
}

void CommonMousePosWT::hideEvent(QHideEvent* event)
{
    m_label->hide();
    QDialog::hideEvent(event);
}

void CommonMousePosWT::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_still.isNull())
        painter.drawPixmap(rect(), m_still);
    painter.fillRect(rect(), QColor(255, 255, 255, 40));
}

QPoint CommonMousePosWT::toValue(const QPoint& screenPos) const
{
    if (m_relativeTo == 0)
        return screenPos;
    return mapFromScreen(screenPos.x(), screenPos.y(), m_relativeTo);
}
