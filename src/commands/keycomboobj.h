#pragma once

#include "commands/hongobj.h"

// The fields shared by the key commands: a main key and up to four modifier
// keys, each a virtual-key code or -1 when it takes no part.
class KeyComboObj : public HongObj {
    Q_OBJECT
public:
    int pressKey() const { return m_pressKey; }
    int pressCtrlKey() const { return m_pressCtrlKey; }
    int pressAltKey() const { return m_pressAltKey; }
    int pressWinKey() const { return m_pressWinKey; }
    int pressShiftKey() const { return m_pressShiftKey; }

    void setPressKey(int vk);
    void setPressCtrlKey(int vk);
    void setPressAltKey(int vk);
    void setPressWinKey(int vk);
    void setPressShiftKey(int vk);

protected:
    explicit KeyComboObj(int action, QObject* parent);

    // One line per taking-part modifier, in the order Windows, Alt, Ctrl,
    // Shift: function + "(" + code + ")".
    QStringList modifierLines(const QString& function) const;
    QString mainKeyLine(const QString& function) const;
    // The main key's name, then the modifiers after modifierPrefix.
    QString comboText(const QString& modifierPrefix) const;

private:
    int m_pressKey = -1;
    int m_pressCtrlKey = -1;
    int m_pressAltKey = -1;
    int m_pressWinKey = -1;
    int m_pressShiftKey = -1;
};
