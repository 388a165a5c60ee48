#include "fuzzchecks.h"

#include "storage/scriptsettings.h"

#include <QFile>
#include <QTemporaryDir>

namespace fuzzchecks {

namespace {

QString describe(const ScriptSettings& s)
{
    return QStringLiteral("exeTimes=%1 exeSplitSec=%2 hotKey=%3 winMode=%4 class=[%5] title=[%6]")
        .arg(s.exeTimes)
        .arg(s.exeSplitSec)
        .arg(s.hotKey)
        .arg(s.winMode)
        .arg(s.topWinClassName, s.topWinTitleName);
}

} // namespace

QString checkSettingsFile(const QByteArray& bytes)
{
    static QTemporaryDir dir;
    // QSettings caches files by path and modification time: every input gets
    // paths of its own so that no earlier input is read instead.
    static int serial = 0;
    ++serial;
    const QString input = dir.filePath(QStringLiteral("in-%1.ini").arg(serial));
    const QString output = dir.filePath(QStringLiteral("out-%1.ini").arg(serial));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write the input file");
    file.close();

    const ScriptSettings read = readScriptSettings(input);
    QString error;
    const bool written = writeScriptSettings(output, {
                                                         {singkey::ExeTimes, read.exeTimes},
                                                         {singkey::ExeSplitSec, read.exeSplitSec},
                                                         {singkey::HotKey, read.hotKey},
                                                         {singkey::WinMode, read.winMode},
                                                         {singkey::TopWinClassName, read.topWinClassName},
                                                         {singkey::TopWinTitleName, read.topWinTitleName},
                                                     },
                                                     &error);
    const ScriptSettings again = readScriptSettings(output);
    QFile::remove(input);
    QFile::remove(output);
    if (!written)
        return QStringLiteral("cannot write what was read: ") + error;
    if (describe(again) != describe(read))
        return QStringLiteral("read %1, wrote and read back %2").arg(describe(read), describe(again));
    return {};
}

} // namespace fuzzchecks
