#include "platform/x11/vkkeysym.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace {

using platform::x11::keysymsForVirtualKey;
using platform::x11::virtualKeyForKeysym;

struct KeyCase {
    int vk;
    quint32 keysym;
};

// What a virtual key injects: the key of a US keyboard, unshifted.
const KeyCase kOutgoing[] = {
    {0x08, XK_BackSpace},  {0x09, XK_Tab},         {0x0D, XK_Return},       {0x10, XK_Shift_L},
    {0x11, XK_Control_L},  {0x12, XK_Alt_L},       {0x13, XK_Pause},        {0x14, XK_Caps_Lock},
    {0x1B, XK_Escape},     {0x20, XK_space},       {0x21, XK_Prior},        {0x22, XK_Next},
    {0x23, XK_End},        {0x24, XK_Home},        {0x25, XK_Left},         {0x26, XK_Up},
    {0x27, XK_Right},      {0x28, XK_Down},        {0x2C, XK_Print},        {0x2D, XK_Insert},
    {0x2E, XK_Delete},     {0x30, XK_0},           {0x39, XK_9},            {0x41, XK_a},
    {0x5A, XK_z},          {0x5B, XK_Super_L},     {0x5C, XK_Super_R},      {0x5D, XK_Menu},
    {0x60, XK_KP_0},       {0x69, XK_KP_9},        {0x6A, XK_KP_Multiply},  {0x6B, XK_KP_Add},
    {0x6D, XK_KP_Subtract}, {0x6E, XK_KP_Decimal}, {0x6F, XK_KP_Divide},    {0x70, XK_F1},
    {0x74, XK_F5},         {0x7B, XK_F12},         {0x7C, XK_F13},          {0x87, XK_F24},
    {0x90, XK_Num_Lock},   {0x91, XK_Scroll_Lock}, {0xA0, XK_Shift_L},      {0xA1, XK_Shift_R},
    {0xA2, XK_Control_L},  {0xA3, XK_Control_R},   {0xA4, XK_Alt_L},        {0xA5, XK_Alt_R},
    {0xA6, XF86XK_Back},   {0xA7, XF86XK_Forward}, {0xAC, XF86XK_HomePage}, {0xAD, XF86XK_AudioMute},
    {0xAE, XF86XK_AudioLowerVolume}, {0xAF, XF86XK_AudioRaiseVolume}, {0xB0, XF86XK_AudioNext},
    {0xB3, XF86XK_AudioPlay}, {0xB4, XF86XK_Mail},
    {0xBA, XK_semicolon},  {0xBB, XK_equal},       {0xBC, XK_comma},        {0xBD, XK_minus},
    {0xBE, XK_period},     {0xBF, XK_slash},       {0xC0, XK_grave},        {0xDB, XK_bracketleft},
    {0xDC, XK_backslash},  {0xDD, XK_bracketright}, {0xDE, XK_apostrophe},
};

// What an observed keysym reports: left and right modifiers apart, shifted
// symbols and keypad keys without NumLock on their key.
const KeyCase kIncoming[] = {
    {0xA0, XK_Shift_L},    {0xA1, XK_Shift_R},     {0xA2, XK_Control_L},    {0xA3, XK_Control_R},
    {0xA4, XK_Alt_L},      {0xA4, XK_Meta_L},      {0xA5, XK_Alt_R},        {0xA5, XK_ISO_Level3_Shift},
    {0x5B, XK_Super_L},    {0x5C, XK_Super_R},     {0x41, XK_a},            {0x41, XK_A},
    {0x5A, XK_Z},          {0x31, XK_exclam},      {0x32, XK_at},           {0x30, XK_parenright},
    {0x0D, XK_Return},     {0x0D, XK_KP_Enter},    {0x09, XK_ISO_Left_Tab}, {0x24, XK_KP_Home},
    {0x2D, XK_KP_Insert},  {0x2E, XK_KP_Delete},   {0x67, XK_KP_7},         {0x87, XK_F24},
    {0xBA, XK_colon},      {0xBB, XK_plus},        {0xC0, XK_asciitilde},   {0xDC, XK_bar},
    {0xDE, XK_quotedbl},   {0xAF, XF86XK_AudioRaiseVolume}, {0xA8, XF86XK_Reload},
};

TEST(VkKeysym, VirtualKeysInjectTheUsKeyUnshifted)
{
    for (const KeyCase& c : kOutgoing) {
        const std::vector<quint32> keysyms = keysymsForVirtualKey(c.vk);
        ASSERT_FALSE(keysyms.empty()) << "vk 0x" << std::hex << c.vk;
        EXPECT_EQ(keysyms.front(), c.keysym) << "vk 0x" << std::hex << c.vk;
    }
}

TEST(VkKeysym, RightAltFallsBackToLevelThreeShift)
{
    EXPECT_EQ(keysymsForVirtualKey(0xA5), (std::vector<quint32>{XK_Alt_R, XK_ISO_Level3_Shift}));
}

TEST(VkKeysym, KeysymsReportTheirKeyWithSidesApart)
{
    for (const KeyCase& c : kIncoming)
        EXPECT_EQ(virtualKeyForKeysym(c.keysym), c.vk) << "keysym 0x" << std::hex << c.keysym;
}

TEST(VkKeysym, NumbersWithoutAKeyHaveNone)
{
    for (int vk : {-1, 0, 0x01, 0x02, 0x04, 0x05, 0x06, 0x07, 0x0A, 0x3A, 0x40, 0x88, 0xFF, 256})
        EXPECT_TRUE(keysymsForVirtualKey(vk).empty()) << "vk " << vk;
    for (quint32 keysym : {0u, quint32(XK_eacute), quint32(XK_Greek_alpha), 0xFFFFFFu})
        EXPECT_EQ(virtualKeyForKeysym(keysym), 0) << "keysym 0x" << std::hex << keysym;
}

// Observation reads back what injection sent: every key but the generic
// modifiers, which come back as their left-hand key.
TEST(VkKeysym, EveryVirtualKeyComesBackFromItsKeysyms)
{
    int mapped = 0;
    for (int vk = 0; vk < 256; ++vk) {
        const int expected = vk == 0x10 ? 0xA0 : vk == 0x11 ? 0xA2 : vk == 0x12 ? 0xA4 : vk;
        for (quint32 keysym : keysymsForVirtualKey(vk)) {
            EXPECT_EQ(virtualKeyForKeysym(keysym), expected) << "vk 0x" << std::hex << vk;
            ++mapped;
        }
    }
    EXPECT_GT(mapped, 100) << "the table covers the keyboard";
}

} // namespace
