#include "library/scriptnames.h"

#include "context/scriptpaths.h"

#include <QDir>
#include <QFileInfo>

QString newMacroScriptName(const QDateTime& now)
{
    const QString base = QStringLiteral("脚本-") + now.toString(QStringLiteral("ddhhmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(macroScriptDir(name)); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

bool isValidScriptName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

ScriptRename renameMacroScript(const QString& oldName, const QString& newName)
{
    if (oldName == newName)
        return ScriptRename::Unchanged;
    if (!isValidScriptName(newName))
        return ScriptRename::InvalidName;
    const QString target = macroScriptDir(newName);
    if (QFileInfo::exists(target))
        return ScriptRename::NameTaken;
    return QDir().rename(macroScriptDir(oldName), target) ? ScriptRename::Renamed
                                                          : ScriptRename::MoveFailed;
}
