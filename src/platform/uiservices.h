#pragma once

#include <QString>

namespace platform {

// Desktop services that belong to the user-interface thread. Callable from
// any thread: a worker's call is carried to that thread and blocks only the
// calling worker.
class UiServices {
public:
    virtual ~UiServices() = default;

    // Places text on the clipboard; this program stays its owner.
    virtual bool setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;

    // A modal message box with one OK button; returns when it is dismissed.
    virtual void messageBox(const QString& title, const QString& text) = 0;
};

} // namespace platform
