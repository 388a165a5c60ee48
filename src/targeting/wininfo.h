#pragma once

#include "platform/wintypes.h"

#include <QObject>
#include <QString>

#include <atomic>

// The target window of window mode: its handle, and the class name and title
// by which it is found again. The handle is read by script runners while the
// user-interface thread may bind the window for another run, so it is atomic;
// the texts are used on the user-interface thread only.
class WinInfo : public QObject {
    Q_OBJECT
public:
    explicit WinInfo(QObject* parent = nullptr);

    void reset();
    bool isEmpty() const;

    void setHandle(platform::WindowHandle handle);
    void setClassName(const QString& className);
    void setTitle(const QString& title);

    platform::WindowHandle handle() const;
    QString className() const;
    QString title() const;

private:
    std::atomic<platform::WindowHandle> m_handle{0};
    QString m_className;
    QString m_title;
};
