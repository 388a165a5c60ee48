#include "commands/pointertapobj.h"

#include "commands/buttonname.h"
#include "commands/hongcodes.h"
#include "commands/luatext.h"

namespace {

// Clicks are written one line each, as the editor makes them (one or two);
// a count above this, which only a tree file edited by hand holds, becomes a
// loop, so that a huge count cannot make a huge script (or hang its writing).
constexpr int kClickLinesMax = 10;

void appendClicks(QStringList& lines, const QString& click, int times)
{
    if (times <= kClickLinesMax) {
        for (int i = 0; i < times; ++i)
            lines.append(click);
        return;
    }
    lines.append(QStringLiteral("for _=1,") + luaNumber(times) + QStringLiteral(" do"));
    lines.append(click);
    lines.append(QStringLiteral("end"));
}

} // namespace

PointerTapObj::PointerTapObj(QObject* parent)
    : HongObj(hong::PointerTap, parent)
{
}

QStringList PointerTapObj::luaLines() const
{
    QStringList lines;
    if (m_clickType == hong::PosCursor) {
        QString line;
        switch (m_button) {
        case hong::ButtonLeft:
            line = QStringLiteral("mouseLeftClickOnOriLoc()");
            break;
        case hong::ButtonRight:
            line = QStringLiteral("mouseRightClickOnOriLoc()");
            break;
        case hong::ButtonMiddle:
            line = QStringLiteral("mouseMiddleClickOnOriLoc()");
            break;
        case hong::ButtonX1:
            line = QStringLiteral("mouseX1Click()");
            break;
        case hong::ButtonX2:
            line = QStringLiteral("mouseX2Click()");
            break;
        default:
            return lines;
        }
        appendClicks(lines, line, m_clickTimes);
        return lines;
    }

    const QString position = positionArguments();
    lines.append(position.isNull() ? QString() : QStringLiteral("mouseMove") + position);
    appendClicks(lines, clickLine(), m_clickTimes);
    return lines;
}

// "(x,y)" or "(varX,varY)" by position source; a null text for another source.
QString PointerTapObj::positionArguments() const
{
    if (m_clickType == hong::PosFixed)
        return '(' + luaNumber(m_x) + ',' + luaNumber(m_y) + ')';
    if (m_clickType == hong::PosVariables)
        return '(' + luaVariable(m_varX) + ',' + luaVariable(m_varY) + ')';
    return QString();
}

QString PointerTapObj::clickLine() const
{
    QString function;
    switch (m_button) {
    case hong::ButtonLeft:
        function = QStringLiteral("mouseLeftClick");
        break;
    case hong::ButtonRight:
        function = QStringLiteral("mouseRightClick");
        break;
    case hong::ButtonMiddle:
        function = QStringLiteral("mouseMiddleClick");
        break;
    case hong::ButtonX1:
        return QStringLiteral("mouseX1Click()");
    case hong::ButtonX2:
        return QStringLiteral("mouseX2Click()");
    default:
        return QString();
    }
    const QString position = positionArguments();
    return position.isNull() ? QString() : function + position;
}

QString PointerTapObj::title() const
{
    return QStringLiteral("鼠标点击");
}

QString PointerTapObj::detail() const
{
    QString text = mouseButtonName(m_button);
    text += m_clickTimes == 2 ? QStringLiteral("双击") : QStringLiteral("单击");
    if (m_clickType == hong::PosFixed)
        text += QStringLiteral("，点击坐标 (") + QString::number(m_x) + ',' + QString::number(m_y)
            + ')';
    else if (m_clickType == hong::PosVariables)
        text += QStringLiteral("，点击变量 (") + m_varX + ',' + m_varY + ')';
    else if (m_clickType == hong::PosCursor)
        text += QStringLiteral("，点击当前位置");
    return text;
}

void PointerTapObj::setX(int x)
{
    m_x = x;
    setAttribute(QStringLiteral("x"), x);
}

void PointerTapObj::setY(int y)
{
    m_y = y;
    setAttribute(QStringLiteral("y"), y);
}

void PointerTapObj::setVarX(const QString& name)
{
    m_varX = name;
    setAttribute(QStringLiteral("varX"), name);
}

void PointerTapObj::setVarY(const QString& name)
{
    m_varY = name;
    setAttribute(QStringLiteral("varY"), name);
}

void PointerTapObj::setClickTimes(int times)
{
    m_clickTimes = times;
    setAttribute(QStringLiteral("clickTimes"), times);
}

void PointerTapObj::setClickType(int type)
{
    m_clickType = type;
    setAttribute(QStringLiteral("clickType"), type);
}

void PointerTapObj::setButton(int button)
{
    m_button = button;
    setAttribute(QStringLiteral("button"), button);
}
