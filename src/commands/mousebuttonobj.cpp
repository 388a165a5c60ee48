#include "commands/mousebuttonobj.h"

#include "commands/buttonname.h"
#include "commands/hongcodes.h"

MouseButtonObj::MouseButtonObj(int action, const char* leftCall, const char* rightCall, QObject* parent)
    : HongObj(action, parent)
    , m_leftCall(leftCall)
    , m_rightCall(rightCall)
{
}

QStringList MouseButtonObj::luaLines() const
{
    if (m_button == hong::ButtonLeft)
        return {QString::fromLatin1(m_leftCall)};
    if (m_button == hong::ButtonRight)
        return {QString::fromLatin1(m_rightCall)};
    return {QString()};
}

QString MouseButtonObj::detail() const
{
    return mouseButtonName(m_button);
}

void MouseButtonObj::setButton(int button)
{
    m_button = button;
    setAttribute(QStringLiteral("button"), button);
}
