#include "widgets/labelbtn.h"

#include "context/mycontext.h"

LabelBtn::LabelBtn(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setFont(MyContext::normalFont());
    setCursor(Qt::PointingHandCursor);
    setUnderlined(false);
}

void LabelBtn::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QLabel::mousePressEvent(event);
}

void LabelBtn::enterEvent(QEvent* event)
{
    setUnderlined(true);
    QLabel::enterEvent(event);
}

void LabelBtn::leaveEvent(QEvent* event)
{
    setUnderlined(false);
    QLabel::leaveEvent(event);
}

void LabelBtn::setUnderlined(bool underlined)
{
    m_underlined = underlined;
    // The border is always there, white when idle, so the text does not jump
    // by two pixels when the underline appears.
    setStyleSheet(QString("QLabel{color:#484848;border:none;border-bottom:2px solid %1;}")
                      .arg(underlined ? "red" : "white"));
}
