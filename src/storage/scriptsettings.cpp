#include "storage/scriptsettings.h"

#include <QSettings>

namespace {

int readInt(const QSettings& settings, const QString& key, int fallback)
{
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

ScriptSettings readScriptSettings(const QString& iniPath)
{
    const QSettings settings(iniPath, QSettings::IniFormat);
    ScriptSettings result;
    result.exeTimes = readInt(settings, singkey::ExeTimes, result.exeTimes);
    result.exeSplitSec = readInt(settings, singkey::ExeSplitSec, result.exeSplitSec);
    result.hotKey = readInt(settings, singkey::HotKey, result.hotKey);
    result.winMode = readInt(settings, singkey::WinMode, result.winMode);
    result.topWinClassName = settings.value(singkey::TopWinClassName).toString();
    result.topWinTitleName = settings.value(singkey::TopWinTitleName).toString();
    return result;
}

bool writeScriptSettings(const QString& iniPath, const QVariantMap& values, QString* error)
{
    QSettings settings(iniPath, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().isNull())
            settings.remove(it.key());
        else
            settings.setValue(it.key(), it.value());
    }
    // QSettings replaces the file through a temporary one; sync() makes the
    // outcome known here rather than at destruction.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("无法写入文件：") + iniPath;
    return false;
}
