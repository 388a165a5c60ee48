#include "keys/hotkeytext.h"

#include "keys/keyname.h"

#include <QStringList>

QString hotKeyText(int key, int shift, int ctrl, int alt, int win)
{
    if (key == -1 && shift == -1 && ctrl == -1 && alt == -1 && win == -1)
        return QStringLiteral("无");
    QStringList parts;
    if (shift != -1)
        parts << QStringLiteral("shift");
    if (alt != -1)
        parts << QStringLiteral("alt");
    if (ctrl != -1)
        parts << QStringLiteral("ctrl");
    if (win != -1)
        parts << QStringLiteral("win");
    if (key != -1)
        parts << keyName(key);
    return parts.join(QLatin1Char('+'));
}
