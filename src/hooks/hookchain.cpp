#include "hooks/hookchain.h"

#include "hooks/globalkeyevent.h"
#include "hooks/globalmouseevent.h"
#include "hooks/hookevents.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>

namespace {

template <typename Hook>
bool contains(const std::vector<Hook>& hooks, Hook hook)
{
    return std::find(hooks.begin(), hooks.end(), hook) != hooks.end();
}

void assertUiThread()
{
    Q_ASSERT_X(QThread::currentThread() == qApp->thread(), "global hooks",
        "hooks are installed, removed and called on the user-interface thread");
}

} // namespace

HookChain& HookChain::instance()
{
    static HookChain chain;
    return chain;
}

bool HookChain::startObserving()
{
    QString whyNot;
    if (platform::current().observer().startObserving(this, &whyNot))
        return true;
    qWarning().noquote() << "global hook not installed:" << whyNot;
    return false;
}

bool HookChain::install(KeyHook hook)
{
    assertUiThread();
    if (contains(m_keyHooks, hook))
        return true;
    if (!startObserving())
        return false;
    m_keyHooks.insert(m_keyHooks.begin(), hook);
    return true;
}

bool HookChain::remove(KeyHook hook)
{
    assertUiThread();
    m_keyHooks.erase(std::remove(m_keyHooks.begin(), m_keyHooks.end(), hook), m_keyHooks.end());
    return true;
}

bool HookChain::isInstalled(KeyHook hook) const
{
    return contains(m_keyHooks, hook);
}

bool HookChain::install(MouseHook hook)
{
    assertUiThread();
    if (contains(m_mouseHooks, hook))
        return true;
    if (!startObserving())
        return false;
    m_mouseHooks.insert(m_mouseHooks.begin(), hook);
    return true;
}

bool HookChain::remove(MouseHook hook)
{
    assertUiThread();
    m_mouseHooks.erase(std::remove(m_mouseHooks.begin(), m_mouseHooks.end(), hook), m_mouseHooks.end());
    return true;
}

bool HookChain::isInstalled(MouseHook hook) const
{
    return contains(m_mouseHooks, hook);
}

void HookChain::keyObserved(const platform::KeyHookRecord& record)
{
    // A slot may install or remove hooks; the instances installed when the
    // event arrived see it, unless removed before their turn.
    const std::vector<KeyHook> chain = m_keyHooks;
    for (KeyHook hook : chain) {
        if (!isInstalled(hook))
            continue;
        GlobalKeyEvent* hub = GlobalKeyEvent::instance();
        if (!hub->heard())
            return;
        platform::Platform& desktop = platform::current();
        const std::optional<QKeyEvent> event =
            keyEventFromRecord(record, desktop.observer().keyboardState(), desktop.keyboardLayout());
        if (event)
            emit hub->keyEvent(hook, *event, record.vkCode);
    }
}

void HookChain::mouseObserved(const platform::MouseHookRecord& record)
{
    const std::vector<MouseHook> chain = m_mouseHooks;
    for (MouseHook hook : chain) {
        if (!isInstalled(hook))
            continue;
        GlobalMouseEvent* hub = GlobalMouseEvent::instance();
        if (!hub->heard())
            return;
        if (const std::optional<QWheelEvent> wheel = wheelEventFromRecord(record))
            emit hub->wheelEvent(hook, *wheel);
        else if (const std::optional<QMouseEvent> event = mouseEventFromRecord(record))
            emit hub->mouseEvent(hook, *event);
    }
}
