#include "keys/keyname.h"

#include <array>

namespace {

using NameTable = std::array<QString, 256>;

NameTable buildTable()
{
    NameTable names;
    names.fill(QStringLiteral("unknown"));

    static const struct {
        int vk;
        const char* name;
    } named[] = {
        {0x01, "Left Button"},
        {0x02, "Right_Button"},
        {0x03, "Cancel"},
        {0x08, "Backspace"},
        {0x09, "Tab"},
        {0x0C, "Clear"},
        {0x0D, "Enter"},
        {0x10, "Shift"},
        {0x11, "Ctrl"},
        {0x12, "Alt"},
        {0x13, "Pause"},
        {0x14, "CapsLock"},
        {0x1B, "Escape"},
        {0x1F, "Mode_switch"},
        {0x20, "Space"},
        {0x21, "PageUp"},
        {0x22, "PageDown"},
        {0x23, "End"},
        {0x24, "Home"},
        {0x25, "Left"},
        {0x26, "Up"},
        {0x27, "Right"},
        {0x28, "Down"},
        {0x29, "Select"},
        {0x2A, "Printer"},
        {0x2B, "Execute"},
        {0x2C, "Print"},
        {0x2D, "Insert"},
        {0x2E, "Delete"},
        {0x2F, "Help"},
        {0x5B, "LWIN"},
        {0x5C, "RWIN"},
        {0x5D, "Apps"},
        {0x5F, "Sleep"},
        {0x6A, "MULTIPLY"},
        {0x6B, "ADD"},
        {0x6C, "SEPARATOR"},
        {0x6D, "SUBTRACT"},
        {0x6E, "DECIMAL"},
        {0x6F, "DIVIDE"},
        {0x90, "NumLock"},
        {0x91, "SCROLL"},
        {0xA0, "LShift"},
        {0xA1, "RShift"},
        {0xA2, "LCtrl"},
        {0xA3, "RCtrl"},
        {0xA4, "LAlt"},
        {0xA5, "RAlt"},
        {0xA6, "BROWSER_BACK"},
        {0xA7, "BROWSER_FORWARD"},
        {0xA8, "BROWSER_REFRESH"},
        {0xA9, "BROWSER_STOP"},
        {0xAA, "BROWSER_SEARCH"},
        {0xAB, "BROWSER_FAVORITES"},
        {0xAC, "BROWSER_HOME"},
        {0xAD, "VOLUME_MUTE"},
        {0xAE, "VOLUME_DOWN"},
        {0xAF, "VOLUME_UP"},
        {0xB0, "MEDIA_NEXT_TRACK"},
        {0xB1, "MEDIA_PREV_TRACK"},
        {0xB2, "MEDIA_STOP"},
        {0xB3, "MEDIA_PLAY_PAUSE"},
        {0xB4, "LAUNCH_MAIL"},
        {0xB5, "LAUNCH_MEDIA_SELECT"},
        {0xB6, "LAUNCH_APP1"},
        {0xB7, "LAUNCH_APP2"},
        {0xFA, "Play"},
        {0xFB, "Zoom"},
        {0xFE, "OEM_CLEAR"},
    };
    for (const auto& entry : named)
        names[static_cast<size_t>(entry.vk)] = QString::fromLatin1(entry.name);

    for (int i = 0; i <= 9; ++i) {
        names[static_cast<size_t>(0x30 + i)] = QString::number(i);
        names[static_cast<size_t>(0x60 + i)] = QStringLiteral("Num_%1").arg(i);
    }
    for (int i = 0; i < 26; ++i)
        names[static_cast<size_t>(0x41 + i)] = QString(QChar('A' + i));
    for (int i = 0; i < 24; ++i)
        names[static_cast<size_t>(0x70 + i)] = QStringLiteral("F%1").arg(i + 1);
    return names;
}

} // namespace

QString keyName(int vk)
{
    if (vk == -1)
        return QStringLiteral("无");
    // Filled on first use; thread-safe since C++11 and never changed after.
    static const NameTable table = buildTable();
    if (vk < 0 || vk > 255)
        return QStringLiteral("unknown");
    return table[static_cast<size_t>(vk)];
}
