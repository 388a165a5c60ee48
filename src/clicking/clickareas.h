#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

// The click areas of the mouse clicker. Each area is clicked at its centre;
// the areas are taken in order or at random.

// The counter of a run counts clicks from 0 and starts again at 0 when it
// reaches this, so the areas in order restart at the first one.
constexpr int CLICK_COUNTER_WRAP = 1000000;

// Items of the "点击顺序：" combo box.
constexpr int CLICK_ORDER_RANDOM = 0;
constexpr int CLICK_ORDER_SEQUENTIAL = 1;

// The centre of the area between two corners, each coordinate halved
// truncating toward zero.
QPoint areaCentre(const QPoint& leftUp, const QPoint& rightDown);

int nextClickCounter(int counter);

// Index of the area clicked at this counter in order; -1 when there is none.
int sequentialAreaIndex(int counter, int areaCount);

// Index of an area drawn at random: the calling thread's PseudoRandom is
// seeded with the wall clock's second within the minute times 1000 plus its
// millisecond, and its next value is taken modulo the count. Draws within one
// millisecond therefore choose the same area. -1 when there is none.
int randomAreaIndex(qint64 epochMs, int areaCount);

// The read-only area field of the page: "选择了 3 个区域，顺序连点".
QString areaSummaryText(int areaCount, int clickOrder);
