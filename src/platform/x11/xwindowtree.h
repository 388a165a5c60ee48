#pragma once

#include "platform/x11/xfreed.h"

namespace platform::x11 {

// A window's place in the tree: its parent and its children, bottom-most
// first. !valid() when the window is gone.
class XWindowTree {
public:
    static XWindowTree query(Display* display, Window window);

    bool valid() const { return m_valid; }
    Window parent() const { return m_parent; }
    unsigned count() const { return m_count; }
    Window child(unsigned i) const { return m_children[i]; }

private:
    XFreed<Window> m_children;
    Window m_parent = None;
    unsigned m_count = 0;
    bool m_valid = false;
};

} // namespace platform::x11
