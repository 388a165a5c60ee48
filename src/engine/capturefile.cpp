#include "engine/capturefile.h"

#include "context/mycontext.h"
#include "engine/bmpfile.h"
#include "platform/platform.h"

#include <QDebug>
#include <QFile>
#include <QUuid>

QString captureAreaToFile(int x, int y, int width, int height)
{
    const QString path = MyContext::screenshotFolder() + '/'
        + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".bmp");
    platform::ScreenImage image;
    if (!platform::current().screen().capture(x, y, width, height, &image)) {
        qWarning().nospace() << "screen capture of " << width << 'x' << height << " at " << x << ','
                             << y << " failed";
        return QString();
    }
    QFile file(path);
    const QByteArray bytes = bmpFileBytes(image);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        qWarning().nospace() << "capture file " << path << " not written: " << file.errorString();
        file.remove();
        return QString();
    }
    return path;
}
