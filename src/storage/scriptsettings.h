#pragma once

#include <QString>
#include <QVariantMap>

// Keys of a script's sing.ini (INI format, no group).
namespace singkey {
inline const QString ExeTimes = QStringLiteral("exeTimes");
inline const QString ExeSplitSec = QStringLiteral("exeSplitSec");
inline const QString HotKey = QStringLiteral("hotKey");
inline const QString WinMode = QStringLiteral("winMode");
inline const QString TopWinClassName = QStringLiteral("topWinClassName");
inline const QString TopWinTitleName = QStringLiteral("topWinTitleName");
} // namespace singkey

// A script's settings as read from its sing.ini; absent or unreadable
// values take these defaults.
struct ScriptSettings {
    int exeTimes = 1;      // runs per execution
    int exeSplitSec = 0;   // whole seconds between runs
    int hotKey = -1;       // virtual key that starts and stops the script; -1: none
    int winMode = 380;     // 380 whole screen, 381 target window
    QString topWinClassName;
    QString topWinTitleName;
};

ScriptSettings readScriptSettings(const QString& iniPath);

// Writes the given keys into the file, keeping its other keys; a null
// QVariant removes its key. Returns false (with the reason in error) when
// the file could not be written.
bool writeScriptSettings(const QString& iniPath, const QVariantMap& values,
                         QString* error = nullptr);
