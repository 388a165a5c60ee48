#include "storage/scriptnames.h"

#include "context/scriptpaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

using ScriptDir = QString (*)(const QString&);

QString newScriptName(ScriptDir dirOf, const QDateTime& now)
{
    const QString base = QStringLiteral("脚本-") + now.toString(QStringLiteral("ddhhmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(dirOf(name)); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

ScriptRename renameScript(ScriptDir dirOf, const QString& oldName, const QString& newName)
{
    if (oldName == newName)
        return ScriptRename::Unchanged;
    if (!isValidScriptName(newName))
        return ScriptRename::InvalidName;
    if (newName.toUtf8().size() > kScriptNameMaxBytes)
        return ScriptRename::NameTooLong;
    const QString target = dirOf(newName);
    if (QFileInfo::exists(target))
        return ScriptRename::NameTaken;
    return QDir().rename(dirOf(oldName), target) ? ScriptRename::Renamed : ScriptRename::MoveFailed;
}

} // namespace

QString scriptNameTooLongText()
{
    return QStringLiteral("脚本名称太长，请改短一些（最多%1个汉字或%2个字母、数字）！")
        .arg(kScriptNameMaxBytes / 3)
        .arg(kScriptNameMaxBytes);
}

QString newMacroScriptName(const QDateTime& now)
{
    return newScriptName(macroScriptDir, now);
}

QString newRecordedScriptName(const QDateTime& now)
{
    return newScriptName(recordedScriptDir, now);
}

bool isValidScriptName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

ScriptRename renameMacroScript(const QString& oldName, const QString& newName)
{
    return renameScript(macroScriptDir, oldName, newName);
}

ScriptRename renameRecordedScript(const QString& oldName, const QString& newName)
{
    return renameScript(recordedScriptDir, oldName, newName);
}
