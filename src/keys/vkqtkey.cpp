#include "keys/vkqtkey.h"

#include <Qt>

#include <array>

namespace {

using KeyTable = std::array<quint32, 256>;

KeyTable buildTable()
{
    KeyTable table;
    table.fill(Qt::Key_unknown);

    static const struct {
        int vk;
        Qt::Key key;
    } named[] = {
        {0x03, Qt::Key_Cancel},
        {0x08, Qt::Key_Backspace},
        {0x09, Qt::Key_Tab},
        {0x0C, Qt::Key_Clear},
        {0x0D, Qt::Key_Return},
        {0x10, Qt::Key_Shift},
        {0x11, Qt::Key_Control},
        {0x12, Qt::Key_Alt},
        {0x13, Qt::Key_Pause},
        {0x14, Qt::Key_CapsLock},
        {0x15, Qt::Key_Kana_Lock},
        {0x19, Qt::Key_Hangul_Hanja},
        {0x1B, Qt::Key_Escape},
        {0x1C, Qt::Key_Henkan},
        {0x1D, Qt::Key_Muhenkan},
        {0x1F, Qt::Key_Mode_switch},
        {0x20, Qt::Key_Space},
        {0x21, Qt::Key_PageUp},
        {0x22, Qt::Key_PageDown},
        {0x23, Qt::Key_End},
        {0x24, Qt::Key_Home},
        {0x25, Qt::Key_Left},
        {0x26, Qt::Key_Up},
        {0x27, Qt::Key_Right},
        {0x28, Qt::Key_Down},
        {0x29, Qt::Key_Select},
        {0x2A, Qt::Key_Printer},
        {0x2B, Qt::Key_Execute},
        {0x2C, Qt::Key_Print},
        {0x2D, Qt::Key_Insert},
        {0x2E, Qt::Key_Delete},
        {0x2F, Qt::Key_Help},
        {0x5B, Qt::Key_Meta},
        {0x5C, Qt::Key_Meta},
        {0x5D, Qt::Key_Menu},
        {0x5F, Qt::Key_Sleep},
        {0x6A, Qt::Key_Asterisk},
        {0x6B, Qt::Key_Plus},
        {0x6C, Qt::Key_Comma},
        {0x6D, Qt::Key_Minus},
        {0x6E, Qt::Key_Period},
        {0x6F, Qt::Key_Slash},
        {0x90, Qt::Key_NumLock},
        {0x91, Qt::Key_ScrollLock},
        {0xA0, Qt::Key_Shift},
        {0xA1, Qt::Key_Shift},
        {0xA2, Qt::Key_Control},
        {0xA3, Qt::Key_Control},
        {0xA4, Qt::Key_Alt},
        {0xA5, Qt::Key_Alt},
        {0xA6, Qt::Key_Back},
        {0xA7, Qt::Key_Forward},
        {0xA8, Qt::Key_Refresh},
        {0xA9, Qt::Key_Stop},
        {0xAA, Qt::Key_Search},
        {0xAB, Qt::Key_Favorites},
        {0xAC, Qt::Key_HomePage},
        {0xAD, Qt::Key_VolumeMute},
        {0xAE, Qt::Key_VolumeDown},
        {0xAF, Qt::Key_VolumeUp},
        {0xB0, Qt::Key_MediaNext},
        {0xB1, Qt::Key_MediaPrevious},
        {0xB2, Qt::Key_MediaStop},
        {0xB3, Qt::Key_MediaTogglePlayPause},
        {0xB4, Qt::Key_LaunchMail},
        {0xB5, Qt::Key_LaunchMedia},
        {0xB6, Qt::Key_Launch0},
        {0xB7, Qt::Key_Launch1},
        {0xFA, Qt::Key_Play},
        {0xFB, Qt::Key_Zoom},
        {0xFE, Qt::Key_Clear},
    };
    for (const auto& entry : named)
        table[entry.vk] = entry.key;

    for (int vk = 0x30; vk <= 0x39; ++vk)
        table[vk] = 0;
    for (int vk = 0x41; vk <= 0x5A; ++vk)
        table[vk] = Qt::Key_A + (vk - 0x41);
    for (int vk = 0x60; vk <= 0x69; ++vk)
        table[vk] = Qt::Key_0 + (vk - 0x60);
    for (int vk = 0x70; vk <= 0x87; ++vk)
        table[vk] = Qt::Key_F1 + (vk - 0x70);
    return table;
}

const KeyTable& table()
{
    static const KeyTable keys = buildTable();
    return keys;
}

} // namespace

quint32 vkToQtKey(int vk)
{
    if (vk < 0 || vk > 0xFF)
        return Qt::Key_unknown;
    return table()[vk];
}

int qtKeyToVk(quint32 qtKey)
{
    const KeyTable& keys = table();
    for (int vk = 0; vk < 256; ++vk) {
        if (keys[vk] == qtKey)
            return vk;
    }
    return 256;
}
