#pragma once

#include <QMargins>
#include <QRect>

// Where a window goes so that the whole of it, frame included, can be seen
// and reached: its title bar and its buttons on the screen, its bottom not
// cut off.
namespace screenfit {

// The frame rectangle shrunk to the available area where it is larger, then
// moved inside it.
QRect fittedFrame(const QRect& frame, const QRect& available);

// Whether a window shown at actual (device pixels) is where the toolkit
// believes it is (logical pixels times ratio): a difference below one
// logical pixel is only rounding.
bool samePlace(const QPoint& believed, qreal ratio, const QPoint& actual);

} // namespace screenfit
