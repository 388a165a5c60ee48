#include "input/absolutecoordinate.h"

#include <QtGlobal>

#include <limits>

int toAbsoluteCoordinate(int value, int extent)
{
    Q_ASSERT_X(extent > 0, "toAbsoluteCoordinate", "screen size not set");
    if (extent <= 0)
        return 0;
    const qint64 normalised = qint64(value) * 65536 / extent;
    return int(qBound<qint64>(std::numeric_limits<int>::min(), normalised, std::numeric_limits<int>::max()));
}
