#include "platform/sim/simui.h"

#include "platform/sim/simclock.h"

namespace platform {

SimUi::SimUi(SimClock& clock)
    : m_clock(clock)
{
}

bool SimUi::setClipboardText(const QString& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_clipboardAvailable)
        return false;
    m_clipboard = text;
    m_clock.record(SimEvent::clipboard(text));
    return true;
}

QString SimUi::clipboardText()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clipboard;
}

void SimUi::messageBox(const QString& title, const QString& text)
{
    Answerer answerer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        answerer = m_answerer;
    }
    m_clock.record(SimEvent::messageBox(title, text));
    if (answerer)
        answerer(title, text);
}

void SimUi::setMessageBoxAnswerer(Answerer answerer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerer = std::move(answerer);
}

void SimUi::setClipboardAvailable(bool available)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clipboardAvailable = available;
}

} // namespace platform
