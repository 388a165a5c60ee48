#pragma once

#include "widgets/opendialogs.h"

#include <QString>

class QKeyEvent;
class QWidget;

// A clicking page's start/stop key: its own key, or the key the desktop's
// shortcut service bound for it; the command a desktop shortcut may run
// where no key can be heard; and the page's dialogs and overlays, under
// which the key starts nothing.
class PageHotKey {
public:
    // For as long as it lives, the page has a dialog or an overlay open.
    class Interaction : public OpenDialogs::Scope {
    public:
        explicit Interaction(PageHotKey& hotKey)
            : OpenDialogs::Scope(hotKey.m_dialogs)
        {
        }
    };

    explicit PageHotKey(int key)
        : m_key(key)
    {
    }

    int key() const { return m_key; }
    void setKey(int key) { m_key = key; }
    // What the page shows: the desktop's binding, else the own key's name.
    QString name() const;
    void setDesktopKey(const QString& trigger) { m_desktopKey = trigger; }
    QString desktopCommand() const { return m_desktopCommand; }
    void setDesktopCommand(const QString& command) { m_desktopCommand = command; }
    bool interacting() const { return m_dialogs.any(); }

    // Whether a key event from the global hook starts or stops the run.
    bool toggles(const QKeyEvent& event, int winKey, bool running) const;

    // Asks for a key in the key dialog; -1 when none was chosen. The dialog
    // refuses the key refused (the page's other key field) with why; the
    // page's own key dialog (offerCommand) offers the desktop command too.
    int capture(QWidget* parent, int initialKey, int refused = -1, const QString& why = QString(),
                bool offerCommand = false);

private:
    int m_key;
    QString m_desktopKey;
    QString m_desktopCommand;
    OpenDialogs m_dialogs;
};
