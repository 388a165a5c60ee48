#pragma once

#include "hooks/globalhooks.h"
#include "platform/inputobserver.h"

#include <vector>

// The installed hook instances and their procedures: the sink of the
// platform's input observer, which it starts at the first install. Every
// observed record passes every installed instance of its kind, latest
// installed first, and none is held back.
class HookChain : public platform::InputSink {
public:
    static HookChain& instance();

    bool install(KeyHook hook);
    bool remove(KeyHook hook);
    bool isInstalled(KeyHook hook) const;

    bool install(MouseHook hook);
    bool remove(MouseHook hook);
    bool isInstalled(MouseHook hook) const;

    void keyObserved(const platform::KeyHookRecord& record) override;
    void mouseObserved(const platform::MouseHookRecord& record) override;

private:
    HookChain() = default;
    bool startObserving();

    std::vector<KeyHook> m_keyHooks;
    std::vector<MouseHook> m_mouseHooks;
};
