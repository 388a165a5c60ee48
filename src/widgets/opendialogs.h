#pragma once

// Counts the dialogs and overlays a page has open: its hot-keys start nothing
// under them.
class OpenDialogs {
public:
    // One open dialog, for as long as the scope lives.
    class Scope {
    public:
        explicit Scope(OpenDialogs& dialogs)
            : m_dialogs(dialogs)
        {
            ++m_dialogs.m_count;
        }
        ~Scope() { --m_dialogs.m_count; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        OpenDialogs& m_dialogs;
    };

    bool any() const { return m_count > 0; }

private:
    int m_count = 0;
};
