#include "commands/keyclickobj.h"

#include "commands/hongcodes.h"

KeyClickObj::KeyClickObj(QObject* parent)
    : KeyComboObj(hong::KeyClick, parent)
{
}

QStringList KeyClickObj::luaLines() const
{
    QStringList lines = modifierLines(QStringLiteral("keyDown"));
    lines.append(mainKeyLine(QStringLiteral("keyDown")));
    lines.append(mainKeyLine(QStringLiteral("keyUp")));
    lines.append(modifierLines(QStringLiteral("keyUp")));
    return lines;
}

QString KeyClickObj::title() const
{
    return QStringLiteral("按键点击");
}

QString KeyClickObj::detail() const
{
    return comboText(QStringLiteral("，同时按下："));
}
