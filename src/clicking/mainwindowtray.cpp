#include "clicking/mainwindowtray.h"

#include "app/mainwidget.h"
#include "app/mycontext.h"

void hideMainWindowToTray()
{
    if (MainWidget* window = MyContext::mainWidget())
        window->hideToTray();
}

void restoreMainWindowFromTray()
{
    if (MainWidget* window = MyContext::mainWidget())
        window->restoreFromTray();
}
