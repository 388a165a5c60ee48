#pragma once

#include <X11/Xlib.h>

namespace platform::x11 {

// Owns memory that Xlib allocated for the caller and that XFree releases
// (property data, query-tree children, class hints' strings).
template <typename T>
class XFreed {
public:
    XFreed() = default;
    explicit XFreed(T* data) : m_data(data) {}
    ~XFreed() { reset(); }
    XFreed(XFreed&& o) noexcept : m_data(o.m_data) { o.m_data = nullptr; }
    XFreed& operator=(XFreed&& o) noexcept
    {
        if (this != &o) {
            reset();
            m_data = o.m_data;
            o.m_data = nullptr;
        }
        return *this;
    }
    XFreed(const XFreed&) = delete;
    XFreed& operator=(const XFreed&) = delete;

    T* get() const { return m_data; }
    T& operator[](unsigned long i) const { return m_data[i]; }
    explicit operator bool() const { return m_data != nullptr; }

    // For Xlib calls that fill a T** out-parameter; frees what was held.
    T** out()
    {
        reset();
        return &m_data;
    }

    void reset()
    {
        if (m_data)
            XFree(m_data);
        m_data = nullptr;
    }

private:
    T* m_data = nullptr;
};

} // namespace platform::x11
