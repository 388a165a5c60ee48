#pragma once

#include <QProxyStyle>

// Draws the script tree's drop indicator so that it is easy to see where a
// command will land: a rectangle over the row for a drop onto a loop or a
// condition, a dot and a line for a drop between rows.
class MyTreeViewStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit MyTreeViewStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
