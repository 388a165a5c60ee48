#include "platform/x11/xwindowtree.h"

namespace platform::x11 {

XWindowTree XWindowTree::query(Display* display, Window window)
{
    XWindowTree t;
    Window root = None;
    t.m_valid = XQueryTree(display, window, &root, &t.m_parent, t.m_children.out(), &t.m_count) != 0;
    if (!t.m_valid) {
        t.m_children.reset();
        t.m_parent = None;
        t.m_count = 0;
    }
    return t;
}

} // namespace platform::x11
