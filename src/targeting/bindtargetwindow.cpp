#include "targeting/bindtargetwindow.h"

#include "platform/platform.h"
#include "targeting/runcontext.h"

#include <QDebug>
#include <QSettings>

bool bindTargetWindow(const QSettings& settings, RunContext* context)
{
    *context = RunContext();
    context->winMode = settings.value(QStringLiteral("winMode"), WIN_MODE_SCREEN).toInt();
    if (context->winMode != WIN_MODE_WINDOW)
        return true;

    // A missing name reads as "1", the placeholder that stored settings use
    // for "no window picked".
    const QString className = settings.value(QStringLiteral("topWinClassName"), QStringLiteral("1")).toString();
    const QString title = settings.value(QStringLiteral("topWinTitleName"), QStringLiteral("1")).toString();
    platform::WindowSystem& windows = platform::current().windows();
    const platform::WindowHandle handle = windows.findWindow(className, title);
    context->window = handle;
    context->windowClass = className;
    context->windowTitle = title;

    platform::WinRect rect;
    if (handle == 0 || !windows.windowRect(handle, &rect)) {
        qWarning().noquote().nospace() << "no target window with class " << className << " and title " << title;
        return false;
    }
    qDebug().noquote().nospace() << "============================x:" << rect.left
                                 << ",======================y:" << rect.top << ",className:" << className;
    return true;
}
