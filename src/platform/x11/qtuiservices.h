#pragma once

#include "platform/uiservices.h"
#include "platform/x11/uithreadinvoker.h"

namespace platform::x11 {

// Clipboard and message boxes through Qt, which allows them on its
// user-interface thread only: calls from workers are carried there and block
// only the calling worker. Create it on the user-interface thread.
class QtUiServices : public UiServices {
public:
    QtUiServices() = default;

    bool setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void messageBox(const QString& title, const QString& text) override;

private:
    UiThreadInvoker m_invoker;
};

} // namespace platform::x11
