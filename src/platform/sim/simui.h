#pragma once

#include "platform/uiservices.h"

#include <functional>
#include <mutex>

namespace platform {

class SimClock;

// The simulated clipboard and message boxes. A message box is logged when it
// appears; what the user does with it is the answerer's business, which tests
// set (for example to block until the test lets it go). Without an answerer
// the box is dismissed at once.
class SimUi : public UiServices {
public:
    using Answerer = std::function<void(const QString& title, const QString& text)>;

    explicit SimUi(SimClock& clock);

    bool setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void messageBox(const QString& title, const QString& text) override;

    void setMessageBoxAnswerer(Answerer answerer);
    // An unavailable clipboard refuses writes, as when another program holds it.
    void setClipboardAvailable(bool available);

private:
    SimClock& m_clock;
    mutable std::mutex m_mutex;
    QString m_clipboard;
    bool m_clipboardAvailable = true;
    Answerer m_answerer;
};

} // namespace platform
