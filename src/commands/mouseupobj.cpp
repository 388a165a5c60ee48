#include "commands/mouseupobj.h"

#include "commands/buttonname.h"
#include "commands/hongcodes.h"

MouseUpObj::MouseUpObj(QObject* parent)
    : HongObj(hong::MouseUp, parent)
{
}

// The script interface only offers the left and right button here; another
// button yields an empty line that does nothing.
QStringList MouseUpObj::luaLines() const
{
    if (m_button == hong::ButtonLeft)
        return {QStringLiteral("mouseLeftUpOnOriLoc()")};
    if (m_button == hong::ButtonRight)
        return {QStringLiteral("mouseRightUpOnOriLoc()")};
    return {QString()};
}

QString MouseUpObj::title() const
{
    return QStringLiteral("鼠标松开");
}

QString MouseUpObj::detail() const
{
    return mouseButtonName(m_button);
}

void MouseUpObj::setButton(int button)
{
    m_button = button;
    setAttribute(QStringLiteral("button"), button);
}
