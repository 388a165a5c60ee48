#include "commands/mousepressobj.h"

#include "commands/buttonname.h"
#include "commands/hongcodes.h"

MousePressObj::MousePressObj(QObject* parent)
    : HongObj(hong::MousePress, parent)
{
}

// The script interface only offers the left and right button here; another
// button yields an empty line that does nothing.
QStringList MousePressObj::luaLines() const
{
    if (m_button == hong::ButtonLeft)
        return {QStringLiteral("mouseLeftPressOnOriLoc()")};
    if (m_button == hong::ButtonRight)
        return {QStringLiteral("mouseRightPressOnOriLoc()")};
    return {QString()};
}

QString MousePressObj::title() const
{
    return QStringLiteral("鼠标按下");
}

QString MousePressObj::detail() const
{
    return mouseButtonName(m_button);
}

void MousePressObj::setButton(int button)
{
    m_button = button;
    setAttribute(QStringLiteral("button"), button);
}
