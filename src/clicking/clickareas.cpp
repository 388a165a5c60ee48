#include "clickareas.h"

#include "input/pseudorandom.h"

QPoint areaCentre(const QPoint& leftUp, const QPoint& rightDown)
{
    return QPoint((leftUp.x() + rightDown.x()) / 2, (leftUp.y() + rightDown.y()) / 2);
}

int nextClickCounter(int counter)
{
    const int next = counter + 1;
    return next >= CLICK_COUNTER_WRAP ? 0 : next;
}

int sequentialAreaIndex(int counter, int areaCount)
{
    if (areaCount <= 0)
        return -1;
    return counter % areaCount;
}

int randomAreaIndex(qint64 epochMs, int areaCount)
{
    if (areaCount <= 0)
        return -1;
    PseudoRandom& generator = PseudoRandom::forCurrentThread();
    generator.seed(quint32(epochMs % 60000));
    return generator.next() % areaCount;
}

QString areaSummaryText(int areaCount, int clickOrder)
{
    return QStringLiteral("选择了 ") + QString::number(areaCount) + QStringLiteral(" 个区域")
        + (clickOrder != CLICK_ORDER_RANDOM ? QStringLiteral("，顺序连点") : QStringLiteral("，随机连点"));
}
