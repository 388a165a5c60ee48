#pragma once

#include "platform/inputinjector.h"
#include "platform/unicodekeyjoiner.h"

#include <QString>

#include <array>
#include <mutex>

namespace platform {

class SimClock;
class SimWindows;

// The simulated desktop's pointer and keyboard. Injected events are logged
// and acted on: absolute moves land on the pixel whose normalised coordinate
// was sent, relative moves add up, the pointer stays on the primary screen,
// keys and buttons are down between their press and release, and the
// characters of KEYEVENTF_UNICODE events are typed, each on its press.
class SimInput : public InputInjector {
public:
    enum class Button { Left, Right, Middle, X1, X2 };

    SimInput(SimClock& clock, SimWindows& windows);

    void mouseEvent(quint32 flags, int dx, int dy, qint32 data) override;
    void keybdEvent(int vk, int scan, quint32 flags) override;
    int scanCode(int vk) override;
    void setCursorPos(int x, int y) override;
    QPoint cursorPos() override;
    // Every event is logged as it is sent: nothing to wait for.
    void sync() override {}
    // Every virtual key has a key of its own here: nothing is borrowed.
    void giveBackBorrowedKeys() override {}

    bool isKeyDown(int vk) const;
    bool isButtonDown(Button button) const;
    // Every character typed so far, in order, the keys held meanwhile making
    // no difference, as on the real desktop.
    QString typedText() const;

    // The pixel a normalised absolute coordinate names: the smallest pixel p
    // with p * 65536 / extent (truncating) equal to it, which inverts the
    // program's normalisation exactly.
    static int pixelFromAbsolute(int normalised, int extent);

private:
    void moveTo(int x, int y);
    void setButton(Button button, bool down);

    SimClock& m_clock;
    SimWindows& m_windows;
    mutable std::mutex m_mutex;
    QPoint m_cursor;
    std::array<bool, 256> m_keyDown{};
    std::array<bool, 5> m_buttonDown{};
    UnicodeKeyJoiner m_joiner;
    QString m_typed;
};

} // namespace platform
