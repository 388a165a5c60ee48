#include "packages/entryname.h"

#include <QList>

QString entryNameProblem(const QByteArray& name)
{
    if (name.isEmpty())
        return QStringLiteral("an entry without a name");
    const QString shown = QString::fromUtf8(name).replace(QChar(0), QLatin1String("\\0"));
    if (name.contains('\0'))
        return QStringLiteral("'%1' has a NUL byte in its name").arg(shown);
    if (name.contains('\\'))
        return QStringLiteral("'%1' has a backslash in its name").arg(shown);
    if (name.startsWith('/'))
        return QStringLiteral("'%1' is an absolute path").arg(shown);
    if (name.size() >= 2 && name[1] == ':' && QChar::fromLatin1(name[0]).isLetter())
        return QStringLiteral("'%1' starts with a drive letter").arg(shown);
    QList<QByteArray> parts = name.split('/');
    if (name.endsWith('/'))
        parts.removeLast();
    for (const QByteArray& part : parts) {
        if (part.isEmpty() || part == "." || part == "..")
            return QStringLiteral("'%1' leaves its folder or has an empty part").arg(shown);
    }
    return QString();
}

QString scriptNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("the name is empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("'%1' names a folder that is already there").arg(name);
    if (name.contains('/') || name.contains(QChar(0)))
        return QStringLiteral("'%1' has a / or a NUL in it").arg(name);
    return QString();
}
