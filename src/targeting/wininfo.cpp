#include "targeting/wininfo.h"

WinInfo::WinInfo(QObject* parent)
    : QObject(parent)
{
}

void WinInfo::reset()
{
    m_handle = 0;
    m_className.clear();
    m_title.clear();
}

bool WinInfo::isEmpty() const
{
    return m_handle == 0;
}

void WinInfo::setHandle(platform::WindowHandle handle)
{
    m_handle = handle;
}

void WinInfo::setClassName(const QString& className)
{
    m_className = className;
}

void WinInfo::setTitle(const QString& title)
{
    m_title = title;
}

platform::WindowHandle WinInfo::handle() const
{
    return m_handle;
}

QString WinInfo::className() const
{
    return m_className;
}

QString WinInfo::title() const
{
    return m_title;
}
