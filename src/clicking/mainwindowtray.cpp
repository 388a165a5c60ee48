#include "clicking/mainwindowtray.h"

#include "app/mycontext.h"

#include <QDebug>
#include <QMetaObject>
#include <QWidget>

namespace {

void callMainWindow(const char* method)
{
    QWidget* window = MyContext::mainWidget();
    if (window && !QMetaObject::invokeMethod(window, method, Qt::DirectConnection))
        qWarning() << "the main window does not offer" << method;
}

} // namespace

void hideMainWindowToTray()
{
    callMainWindow("hideToTray");
}

void restoreMainWindowFromTray()
{
    callMainWindow("restoreFromTray");
}
