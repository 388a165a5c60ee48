#include "app/toolbtn.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"

ToolBtn::ToolBtn(const QString& text, const QIcon& normalIcon, const QIcon& selectedIcon, QWidget* parent)
    : QToolButton(parent)
    , m_normalIcon(normalIcon)
    , m_selectedIcon(selectedIcon)
{
    setText(text);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setCursor(Qt::PointingHandCursor);
    setFont(MyContext::normalFont());
    setFixedSize(SizePresets::toolBtn());
    setIconSize(SizePresets::toolBtnIcon());
    setFocusPolicy(Qt::NoFocus);
    setSelected(false);
    connect(this, &QToolButton::pressed, this, &ToolBtn::slot_pressed);
}

void ToolBtn::setSelected(bool selected)
{
    m_selected = selected;
    setIcon(selected ? m_selectedIcon : m_normalIcon);
    applyStyle(selected);
}

void ToolBtn::slot_pressed()
{
    if (m_selected)
        return;
    setSelected(true);
    emit signal_parent(this);
}

void ToolBtn::enterEvent(QEvent* event)
{
    if (!m_selected)
        applyStyle(true);
    QToolButton::enterEvent(event);
}

void ToolBtn::leaveEvent(QEvent* event)
{
    if (!m_selected)
        applyStyle(false);
    QToolButton::leaveEvent(event);
}

void ToolBtn::applyStyle(bool bold)
{
    const QString background = m_selected ? "white" : "#ECEFF9";
    const QString colour = m_selected ? "#3C6EFF" : "#484848";
    setStyleSheet(QString("QToolButton{border:none;background:%1;color:%2;font-weight:%3;padding-top:8px;}")
                      .arg(background, colour, bold ? "bold" : "normal"));
}
