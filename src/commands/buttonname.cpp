#include "commands/buttonname.h"

#include "commands/hongcodes.h"

QString mouseButtonName(int button)
{
    switch (button) {
    case hong::ButtonLeft:
        return QStringLiteral("左键");
    case hong::ButtonRight:
        return QStringLiteral("右键");
    case hong::ButtonMiddle:
        return QStringLiteral("中键");
    case hong::ButtonX1:
        return QStringLiteral("侧键1");
    case hong::ButtonX2:
        return QStringLiteral("侧键2");
    default:
        return QString();
    }
}
