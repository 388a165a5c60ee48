#include "keys/keyname.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// The named keys, written out one by one so that a slip in the table's
// ranges or spelling shows up.
QMap<int, QString> namedKeys()
{
    QMap<int, QString> keys {
        {0x01, "Left Button"}, {0x02, "Right_Button"}, {0x03, "Cancel"}, {0x08, "Backspace"},
        {0x09, "Tab"}, {0x0C, "Clear"}, {0x0D, "Enter"}, {0x10, "Shift"}, {0x11, "Ctrl"},
        {0x12, "Alt"}, {0x13, "Pause"}, {0x14, "CapsLock"}, {0x1B, "Escape"},
        {0x1F, "Mode_switch"}, {0x20, "Space"}, {0x21, "PageUp"}, {0x22, "PageDown"},
        {0x23, "End"}, {0x24, "Home"}, {0x25, "Left"}, {0x26, "Up"}, {0x27, "Right"},
        {0x28, "Down"}, {0x29, "Select"}, {0x2A, "Printer"}, {0x2B, "Execute"}, {0x2C, "Print"},
        {0x2D, "Insert"}, {0x2E, "Delete"}, {0x2F, "Help"},
        {0x30, "0"}, {0x31, "1"}, {0x32, "2"}, {0x33, "3"}, {0x34, "4"}, {0x35, "5"},
        {0x36, "6"}, {0x37, "7"}, {0x38, "8"}, {0x39, "9"},
        {0x41, "A"}, {0x42, "B"}, {0x43, "C"}, {0x44, "D"}, {0x45, "E"}, {0x46, "F"},
        {0x47, "G"}, {0x48, "H"}, {0x49, "I"}, {0x4A, "J"}, {0x4B, "K"}, {0x4C, "L"},
        {0x4D, "M"}, {0x4E, "N"}, {0x4F, "O"}, {0x50, "P"}, {0x51, "Q"}, {0x52, "R"},
        {0x53, "S"}, {0x54, "T"}, {0x55, "U"}, {0x56, "V"}, {0x57, "W"}, {0x58, "X"},
        {0x59, "Y"}, {0x5A, "Z"},
        {0x5B, "LWIN"}, {0x5C, "RWIN"}, {0x5D, "Apps"}, {0x5F, "Sleep"},
        {0x60, "Num_0"}, {0x61, "Num_1"}, {0x62, "Num_2"}, {0x63, "Num_3"}, {0x64, "Num_4"},
        {0x65, "Num_5"}, {0x66, "Num_6"}, {0x67, "Num_7"}, {0x68, "Num_8"}, {0x69, "Num_9"},
        {0x6A, "MULTIPLY"}, {0x6B, "ADD"}, {0x6C, "SEPARATOR"}, {0x6D, "SUBTRACT"},
        {0x6E, "DECIMAL"}, {0x6F, "DIVIDE"},
        {0x70, "F1"}, {0x71, "F2"}, {0x72, "F3"}, {0x73, "F4"}, {0x74, "F5"}, {0x75, "F6"},
        {0x76, "F7"}, {0x77, "F8"}, {0x78, "F9"}, {0x79, "F10"}, {0x7A, "F11"}, {0x7B, "F12"},
        {0x7C, "F13"}, {0x7D, "F14"}, {0x7E, "F15"}, {0x7F, "F16"}, {0x80, "F17"},
        {0x81, "F18"}, {0x82, "F19"}, {0x83, "F20"}, {0x84, "F21"}, {0x85, "F22"},
        {0x86, "F23"}, {0x87, "F24"},
        {0x90, "NumLock"}, {0x91, "SCROLL"}, {0xA0, "LShift"}, {0xA1, "RShift"},
        {0xA2, "LCtrl"}, {0xA3, "RCtrl"}, {0xA4, "LAlt"}, {0xA5, "RAlt"},
        {0xA6, "BROWSER_BACK"}, {0xA7, "BROWSER_FORWARD"}, {0xA8, "BROWSER_REFRESH"},
        {0xA9, "BROWSER_STOP"}, {0xAA, "BROWSER_SEARCH"}, {0xAB, "BROWSER_FAVORITES"},
        {0xAC, "BROWSER_HOME"}, {0xAD, "VOLUME_MUTE"}, {0xAE, "VOLUME_DOWN"},
        {0xAF, "VOLUME_UP"}, {0xB0, "MEDIA_NEXT_TRACK"}, {0xB1, "MEDIA_PREV_TRACK"},
        {0xB2, "MEDIA_STOP"}, {0xB3, "MEDIA_PLAY_PAUSE"}, {0xB4, "LAUNCH_MAIL"},
        {0xB5, "LAUNCH_MEDIA_SELECT"}, {0xB6, "LAUNCH_APP1"}, {0xB7, "LAUNCH_APP2"},
        {0xFA, "Play"}, {0xFB, "Zoom"}, {0xFE, "OEM_CLEAR"},
    };
    return keys;
}

TEST(KeyName, EveryEntryOfTheTable)
{
    const QMap<int, QString> named = namedKeys();
    ASSERT_EQ(named.size(), 139);
    int unknown = 0;
    for (int vk = 0; vk <= 255; ++vk) {
        const QString expected = named.value(vk, QStringLiteral("unknown"));
        EXPECT_EQ(keyName(vk), expected) << "vk " << vk;
        unknown += expected == QLatin1String("unknown");
    }
    EXPECT_EQ(unknown, 117);
}

TEST(KeyName, NoKeyAndNumbersOutsideTheTable)
{
    const struct {
        int vk;
        const char* name;
    } cases[] = {
        {-1, "无"}, {-2, "unknown"}, {256, "unknown"}, {0xBA, "unknown"}, {0x00, "unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyName(c.vk), QString::fromUtf8(c.name)) << "vk " << c.vk;
}

} // namespace
