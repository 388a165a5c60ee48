#pragma once

#include <QByteArray>

#include "platform/x11/xfreed.h"

#include <vector>

namespace platform::x11 {

// One window property as the server returned it; an absent property, a
// vanished window and a failed read all look the same: !exists().
class XProperty {
public:
    // Reads at most maxBytes of the property; type None accepts any type.
    static XProperty read(Display* display, Window window, Atom property, Atom type = None,
                          long maxBytes = 1 << 20);

    bool exists() const { return m_type != None; }
    Atom type() const { return m_type; }
    int format() const { return m_format; }
    unsigned long count() const { return m_count; }

    // Format 8 data.
    QByteArray bytes() const;
    // Format 32 data; Xlib hands these out as longs whatever their wire size.
    std::vector<unsigned long> values() const;

private:
    XFreed<unsigned char> m_data;
    Atom m_type = None;
    int m_format = 0;
    unsigned long m_count = 0;
};

} // namespace platform::x11
