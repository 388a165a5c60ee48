#include "commands/keycomboobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"
#include "keys/keyname.h"

namespace {

// Right-hand virtual keys of the modifiers; any other code shows as the left one.
constexpr int kRightWin = 0x5C;
constexpr int kRightShift = 0xA1;
constexpr int kRightCtrl = 0xA3;
constexpr int kRightAlt = 0xA5;

QString modifierName(int vk, int rightVk, const char* key)
{
    if (vk == hong::NoKey)
        return QString();
    return (vk == rightVk ? QStringLiteral(" 右") : QStringLiteral(" 左")) + QLatin1String(key);
}

} // namespace

KeyComboObj::KeyComboObj(int action, QObject* parent)
    : HongObj(action, parent)
{
}

QStringList KeyComboObj::modifierLines(const QString& function) const
{
    QStringList lines;
    for (const int vk : {m_pressWinKey, m_pressAltKey, m_pressCtrlKey, m_pressShiftKey}) {
        if (vk != hong::NoKey)
            lines.append(function + '(' + luaNumber(vk) + ')');
    }
    return lines;
}

QString KeyComboObj::mainKeyLine(const QString& function) const
{
    return function + '(' + luaNumber(m_pressKey) + ')';
}

QString KeyComboObj::comboText(const QString& modifierPrefix) const
{
    QString text = keyName(m_pressKey);
    const QString modifiers = modifierName(m_pressWinKey, kRightWin, "win")
        + modifierName(m_pressShiftKey, kRightShift, "shift")
        + modifierName(m_pressCtrlKey, kRightCtrl, "ctrl")
        + modifierName(m_pressAltKey, kRightAlt, "alt");
    if (!modifiers.isEmpty())
        text += modifierPrefix + modifiers;
    return text;
}

void KeyComboObj::setPressKey(int vk)
{
    m_pressKey = vk;
    setAttribute(QStringLiteral("pressKey"), vk);
}

void KeyComboObj::setPressCtrlKey(int vk)
{
    m_pressCtrlKey = vk;
    setAttribute(QStringLiteral("pressCtrlKey"), vk);
}

void KeyComboObj::setPressAltKey(int vk)
{
    m_pressAltKey = vk;
    setAttribute(QStringLiteral("pressAltKey"), vk);
}

void KeyComboObj::setPressWinKey(int vk)
{
    m_pressWinKey = vk;
    setAttribute(QStringLiteral("pressWinKey"), vk);
}

void KeyComboObj::setPressShiftKey(int vk)
{
    m_pressShiftKey = vk;
    setAttribute(QStringLiteral("pressShiftKey"), vk);
}
