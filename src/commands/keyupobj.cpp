#include "commands/keyupobj.h"

#include "commands/hongcodes.h"

KeyUpObj::KeyUpObj(QObject* parent)
    : KeyComboObj(hong::KeyUp, parent)
{
}

QStringList KeyUpObj::luaLines() const
{
    QStringList lines {mainKeyLine(QStringLiteral("keyUp"))};
    lines.append(modifierLines(QStringLiteral("keyUp")));
    return lines;
}

QString KeyUpObj::title() const
{
    return QStringLiteral("按键松开");
}

QString KeyUpObj::detail() const
{
    return comboText(QStringLiteral("同时松开："));
}
