#include "commands/keypressobj.h"

#include "commands/hongcodes.h"

KeyPressObj::KeyPressObj(QObject* parent)
    : KeyComboObj(hong::KeyPress, parent)
{
}

QStringList KeyPressObj::luaLines() const
{
    QStringList lines = modifierLines(QStringLiteral("keyDown"));
    lines.append(mainKeyLine(QStringLiteral("keyDown")));
    return lines;
}

QString KeyPressObj::title() const
{
    return QStringLiteral("按键按下");
}

QString KeyPressObj::detail() const
{
    return comboText(QStringLiteral("，同时按下："));
}
