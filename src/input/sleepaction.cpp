#include "input/inputactions.h"

#include "platform/platform.h"

#include <QDebug>

#include <algorithm>

void mSleep(int milliseconds)
{
    const int ms = std::max(milliseconds, 0);
    platform::current().clock().sleepMs(ms);
    qDebug().nospace() << "sleep : " << ms;
}
