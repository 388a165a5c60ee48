#include "commands/mouseupobj.h"

#include "commands/hongcodes.h"

MouseUpObj::MouseUpObj(QObject* parent)
    : MouseButtonObj(hong::MouseUp, "mouseLeftUpOnOriLoc()", "mouseRightUpOnOriLoc()", parent)
{
}

QString MouseUpObj::title() const
{
    return QStringLiteral("鼠标松开");
}
