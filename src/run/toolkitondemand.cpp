#include "run/toolkitondemand.h"

ToolkitOnDemand::ToolkitOnDemand(std::unique_ptr<platform::Platform> backend, std::function<void()> wanted)
    : m_backend(std::move(backend)), m_wanted(std::move(wanted))
{
}

void ToolkitOnDemand::started()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = State::Started;
    }
    m_answered.notify_all();
}

void ToolkitOnDemand::refused()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == State::Started)
            return;
        m_state = State::Refused;
    }
    m_answered.notify_all();
}

void ToolkitOnDemand::awaitToolkit()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_state == State::Absent) {
        m_state = State::Wanted;
        m_wanted();
    }
    m_answered.wait(lock, [this] { return m_state == State::Started || m_state == State::Refused; });
}

bool ToolkitOnDemand::setClipboardText(const QString& text)
{
    awaitToolkit();
    return m_backend->ui().setClipboardText(text);
}

QString ToolkitOnDemand::clipboardText()
{
    awaitToolkit();
    return m_backend->ui().clipboardText();
}

void ToolkitOnDemand::messageBox(const QString& title, const QString& text)
{
    awaitToolkit();
    m_backend->ui().messageBox(title, text);
}
