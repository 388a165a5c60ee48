#include "widgets/screenfit.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace screenfit {

QRect fittedFrame(const QRect& frame, const QRect& available)
{
    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    const int left = std::clamp(frame.left(), available.left(), available.left() + available.width() - width);
    const int top = std::clamp(frame.top(), available.top(), available.top() + available.height() - height);
    return QRect(left, top, width, height);
}

bool samePlace(const QPoint& believed, qreal ratio, const QPoint& actual)
{
    return std::abs(believed.x() * ratio - actual.x()) < ratio && std::abs(believed.y() * ratio - actual.y()) < ratio;
}

} // namespace screenfit
