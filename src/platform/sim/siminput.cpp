#include "platform/sim/siminput.h"

#include "platform/sim/simclock.h"
#include "platform/sim/simwindows.h"
#include "platform/winconst.h"

#include <QtGlobal>

#include <map>

namespace platform {

namespace {

// Set-1 scan codes of a US keyboard, as the platform reports them for
// virtual keys; keys without one answer 0.
int usScanCode(int vk)
{
    static const std::map<int, int> table = {
        {0x08, 0x0E}, {0x09, 0x0F}, {0x0D, 0x1C}, {0x10, 0x2A}, {0x11, 0x1D}, {0x12, 0x38}, {0x13, 0x45},
        {0x14, 0x3A}, {0x1B, 0x01}, {0x20, 0x39}, {0x21, 0x49}, {0x22, 0x51}, {0x23, 0x4F}, {0x24, 0x47},
        {0x25, 0x4B}, {0x26, 0x48}, {0x27, 0x4D}, {0x28, 0x50}, {0x2C, 0x54}, {0x2D, 0x52}, {0x2E, 0x53},
        {'0', 0x0B},  {'1', 0x02},  {'2', 0x03},  {'3', 0x04},  {'4', 0x05},  {'5', 0x06},  {'6', 0x07},
        {'7', 0x08},  {'8', 0x09},  {'9', 0x0A},  {'A', 0x1E},  {'B', 0x30},  {'C', 0x2E},  {'D', 0x20},
        {'E', 0x12},  {'F', 0x21},  {'G', 0x22},  {'H', 0x23},  {'I', 0x17},  {'J', 0x24},  {'K', 0x25},
        {'L', 0x26},  {'M', 0x32},  {'N', 0x31},  {'O', 0x18},  {'P', 0x19},  {'Q', 0x10},  {'R', 0x13},
        {'S', 0x1F},  {'T', 0x14},  {'U', 0x16},  {'V', 0x2F},  {'W', 0x11},  {'X', 0x2D},  {'Y', 0x15},
        {'Z', 0x2C},  {0x5B, 0x5B}, {0x5C, 0x5C}, {0x5D, 0x5D}, {0x60, 0x52}, {0x61, 0x4F}, {0x62, 0x50},
        {0x63, 0x51}, {0x64, 0x4B}, {0x65, 0x4C}, {0x66, 0x4D}, {0x67, 0x47}, {0x68, 0x48}, {0x69, 0x49},
        {0x6A, 0x37}, {0x6B, 0x4E}, {0x6D, 0x4A}, {0x6E, 0x53}, {0x6F, 0x35}, {0x70, 0x3B}, {0x71, 0x3C},
        {0x72, 0x3D}, {0x73, 0x3E}, {0x74, 0x3F}, {0x75, 0x40}, {0x76, 0x41}, {0x77, 0x42}, {0x78, 0x43},
        {0x79, 0x44}, {0x7A, 0x57}, {0x7B, 0x58}, {0x90, 0x45}, {0x91, 0x46}, {0xA0, 0x2A}, {0xA1, 0x36},
        {0xA2, 0x1D}, {0xA3, 0x1D}, {0xA4, 0x38}, {0xA5, 0x38}, {0xBA, 0x27}, {0xBB, 0x0D}, {0xBC, 0x33},
        {0xBD, 0x0C}, {0xBE, 0x34}, {0xBF, 0x35}, {0xC0, 0x29}, {0xDB, 0x1A}, {0xDC, 0x2B}, {0xDD, 0x1B},
        {0xDE, 0x28},
    };
    const auto it = table.find(vk);
    return it == table.end() ? 0 : it->second;
}

} // namespace

SimInput::SimInput(SimClock& clock, SimWindows& windows)
    : m_clock(clock)
    , m_windows(windows)
{
}

int SimInput::pixelFromAbsolute(int normalised, int extent)
{
    // ceil(n * extent / 65536), in 64 bits so that no input overflows.
    const qint64 product = qint64(normalised) * extent;
    const qint64 quotient = product / 65536;
    return int(product % 65536 > 0 ? quotient + 1 : quotient);
}

void SimInput::mouseEvent(quint32 flags, int dx, int dy, qint32 data)
{
    const QSize screen = m_windows.screenSize();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock.record(SimEvent::mouse(flags, dx, dy, data));
    if (flags & MOUSEEVENTF_MOVE) {
        if (flags & MOUSEEVENTF_ABSOLUTE)
            moveTo(pixelFromAbsolute(dx, screen.width()), pixelFromAbsolute(dy, screen.height()));
        else
            moveTo(m_cursor.x() + dx, m_cursor.y() + dy);
    }
    const Button xButton = (quint32(data) & XBUTTON2) ? Button::X2 : Button::X1;
    if (flags & MOUSEEVENTF_LEFTDOWN)
        setButton(Button::Left, true);
    if (flags & MOUSEEVENTF_RIGHTDOWN)
        setButton(Button::Right, true);
    if (flags & MOUSEEVENTF_MIDDLEDOWN)
        setButton(Button::Middle, true);
    if (flags & MOUSEEVENTF_XDOWN)
        setButton(xButton, true);
    if (flags & MOUSEEVENTF_LEFTUP)
        setButton(Button::Left, false);
    if (flags & MOUSEEVENTF_RIGHTUP)
        setButton(Button::Right, false);
    if (flags & MOUSEEVENTF_MIDDLEUP)
        setButton(Button::Middle, false);
    if (flags & MOUSEEVENTF_XUP)
        setButton(xButton, false);
}

void SimInput::keybdEvent(int vk, int scan, quint32 flags)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock.record(SimEvent::key(vk, scan, flags));
    if (flags & KEYEVENTF_UNICODE) {
        const UnicodeKeyJoiner::Character c = m_joiner.take(quint16(scan), !(flags & KEYEVENTF_KEYUP));
        // Not by QString::fromUcs4, which takes a leading U+FEFF for a
        // byte-order mark and drops it.
        if (c.codePoint && c.down && QChar::requiresSurrogates(c.codePoint)) {
            m_typed += QChar(QChar::highSurrogate(c.codePoint));
            m_typed += QChar(QChar::lowSurrogate(c.codePoint));
        } else if (c.codePoint && c.down) {
            m_typed += QChar(char16_t(c.codePoint));
        }
        return;
    }
    if (vk >= 0 && vk < int(m_keyDown.size()))
        m_keyDown[size_t(vk)] = !(flags & KEYEVENTF_KEYUP);
}

int SimInput::scanCode(int vk)
{
    return usScanCode(vk);
}

void SimInput::setCursorPos(int x, int y)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock.record(SimEvent::cursorPos(x, y));
    moveTo(x, y);
}

QPoint SimInput::cursorPos()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cursor;
}

bool SimInput::isKeyDown(int vk) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return vk >= 0 && vk < int(m_keyDown.size()) && m_keyDown[size_t(vk)];
}

bool SimInput::isButtonDown(Button button) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_buttonDown[size_t(button)];
}

QString SimInput::typedText() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_typed;
}

void SimInput::moveTo(int x, int y)
{
    const QSize screen = m_windows.screenSize();
    m_cursor = QPoint(qBound(0, x, screen.width() - 1), qBound(0, y, screen.height() - 1));
}

void SimInput::setButton(Button button, bool down)
{
    m_buttonDown[size_t(button)] = down;
}

} // namespace platform
