#include "platform/x11/xproperty.h"

namespace platform::x11 {

XProperty XProperty::read(Display* display, Window window, Atom property, Atom type, long maxBytes)
{
    XProperty p;
    unsigned long remaining = 0;
    const int status = XGetWindowProperty(display, window, property, 0, maxBytes / 4, False,
                                          type == None ? AnyPropertyType : type, &p.m_type, &p.m_format,
                                          &p.m_count, &remaining, p.m_data.out());
    if (status != Success || !p.m_data || (type != None && p.m_type != type)) {
        p.m_data.reset();
        p.m_type = None;
        p.m_format = 0;
        p.m_count = 0;
    }
    return p;
}

QByteArray XProperty::bytes() const
{
    if (m_format != 8)
        return {};
    return QByteArray(reinterpret_cast<const char*>(m_data.get()), int(m_count));
}

std::vector<unsigned long> XProperty::values() const
{
    if (m_format != 32)
        return {};
    const auto* longs = reinterpret_cast<const unsigned long*>(m_data.get());
    return std::vector<unsigned long>(longs, longs + m_count);
}

} // namespace platform::x11
