#include "editor/mytreeviewstyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

MyTreeViewStyle::MyTreeViewStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void MyTreeViewStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element != PE_IndicatorItemViewItemDrop || !widget) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(Qt::red, 2));
    const QRect& rect = option->rect;
    const int width = widget->width();
    if (rect.height() > 0) {
        painter->setPen(QPen(Qt::magenta, 2));
        painter->drawRect(QRect(QPoint(5, rect.top()), QPoint(width - 5, rect.bottom())));
    } else {
        painter->drawEllipse(QPoint(10, rect.top()), 6, 6);
        painter->drawLine(10, rect.top(), width - 10, rect.top());
    }
    painter->restore();
}
