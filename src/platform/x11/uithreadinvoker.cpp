#include "platform/x11/uithreadinvoker.h"

#include <QCoreApplication>
#include <QThread>

namespace platform::x11 {

UiThreadInvoker::UiThreadInvoker(QObject* parent) : QObject(parent) {}

bool UiThreadInvoker::call(const std::function<void()>& work)
{
    if (QThread::currentThread() == thread()) {
        work();
        return true;
    }
    if (!QCoreApplication::instance())
        return false;
    return QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
}

} // namespace platform::x11
