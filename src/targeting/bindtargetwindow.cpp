#include "targeting/bindtargetwindow.h"

#include "platform/platform.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"

#include <QDebug>
#include <QSettings>

bool bindTargetWindow(const QSettings& settings)
{
    const int mode = settings.value(QStringLiteral("winMode"), WIN_MODE_SCREEN).toInt();
    setRunWinMode(mode);
    if (mode != WIN_MODE_WINDOW)
        return true;

    WinInfo& target = runWinInfo();
    target.reset();
    // A missing name reads as "1", the placeholder that stored settings use
    // for "no window picked".
    const QString className = settings.value(QStringLiteral("topWinClassName"), QStringLiteral("1")).toString();
    const QString title = settings.value(QStringLiteral("topWinTitleName"), QStringLiteral("1")).toString();
    platform::WindowSystem& windows = platform::current().windows();
    const platform::WindowHandle handle = windows.findWindow(className, title);
    target.setHandle(handle);
    target.setClassName(className);
    target.setTitle(title);

    platform::WinRect rect;
    if (handle == 0 || !windows.windowRect(handle, &rect)) {
        qWarning().noquote().nospace() << "no target window with class " << className << " and title " << title;
        return false;
    }
    qDebug().noquote().nospace() << "============================x:" << rect.left
                                 << ",======================y:" << rect.top << ",className:" << className;
    return true;
}
