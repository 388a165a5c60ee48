#include "commands/mousepressobj.h"

#include "commands/hongcodes.h"

MousePressObj::MousePressObj(QObject* parent)
    : MouseButtonObj(hong::MousePress, "mouseLeftPressOnOriLoc()", "mouseRightPressOnOriLoc()", parent)
{
}

QString MousePressObj::title() const
{
    return QStringLiteral("鼠标按下");
}
