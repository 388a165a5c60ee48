#pragma once

#include <QtGlobal>

// The numbers of the product's input vocabulary. Scripts, settings and the
// event logs of the simulated desktop use them as they stand.
namespace platform {

constexpr quint32 MOUSEEVENTF_MOVE = 0x0001;
constexpr quint32 MOUSEEVENTF_LEFTDOWN = 0x0002;
constexpr quint32 MOUSEEVENTF_LEFTUP = 0x0004;
constexpr quint32 MOUSEEVENTF_RIGHTDOWN = 0x0008;
constexpr quint32 MOUSEEVENTF_RIGHTUP = 0x0010;
constexpr quint32 MOUSEEVENTF_MIDDLEDOWN = 0x0020;
constexpr quint32 MOUSEEVENTF_MIDDLEUP = 0x0040;
constexpr quint32 MOUSEEVENTF_XDOWN = 0x0080;
constexpr quint32 MOUSEEVENTF_XUP = 0x0100;
constexpr quint32 MOUSEEVENTF_WHEEL = 0x0800;
constexpr quint32 MOUSEEVENTF_ABSOLUTE = 0x8000;

constexpr quint32 KEYEVENTF_EXTENDEDKEY = 0x0001;
constexpr quint32 KEYEVENTF_KEYUP = 0x0002;
// The event carries a UTF-16 code unit in its scan code instead of a key.
constexpr quint32 KEYEVENTF_UNICODE = 0x0004;

constexpr int WHEEL_DELTA = 120;
constexpr quint32 XBUTTON1 = 0x0001;
constexpr quint32 XBUTTON2 = 0x0002;

constexpr quint32 WM_KEYDOWN = 0x0100;
constexpr quint32 WM_KEYUP = 0x0101;
constexpr quint32 WM_SYSKEYDOWN = 0x0104;
constexpr quint32 WM_SYSKEYUP = 0x0105;
constexpr quint32 WM_MOUSEMOVE = 0x0200;
constexpr quint32 WM_LBUTTONDOWN = 0x0201;
constexpr quint32 WM_LBUTTONUP = 0x0202;
constexpr quint32 WM_LBUTTONDBLCLK = 0x0203;
constexpr quint32 WM_RBUTTONDOWN = 0x0204;
constexpr quint32 WM_RBUTTONUP = 0x0205;
constexpr quint32 WM_RBUTTONDBLCLK = 0x0206;
constexpr quint32 WM_MBUTTONDOWN = 0x0207;
constexpr quint32 WM_MBUTTONUP = 0x0208;
constexpr quint32 WM_MBUTTONDBLCLK = 0x0209;
constexpr quint32 WM_MOUSEWHEEL = 0x020A;
constexpr quint32 WM_XBUTTONDOWN = 0x020B;
constexpr quint32 WM_XBUTTONUP = 0x020C;
constexpr quint32 WM_MOUSEHWHEEL = 0x020E;

constexpr quint32 MK_LBUTTON = 0x0001;
constexpr quint32 MK_RBUTTON = 0x0002;
constexpr quint32 MK_MBUTTON = 0x0010;

// Low-level keyboard hook record flags.
constexpr quint32 LLKHF_EXTENDED = 0x01;
constexpr quint32 LLKHF_INJECTED = 0x10;
constexpr quint32 LLKHF_ALTDOWN = 0x20;
constexpr quint32 LLKHF_UP = 0x80;

// Virtual keys the platform layers treat specially.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_XBUTTON1 = 0x05;
constexpr int VK_XBUTTON2 = 0x06;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_LWIN = 0x5B;
constexpr int VK_RWIN = 0x5C;
constexpr int VK_F10 = 0x79;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;
constexpr int VK_LMENU = 0xA4;
constexpr int VK_RMENU = 0xA5;

} // namespace platform
