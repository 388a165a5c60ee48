#include "clickform.h"

#include "clickcodes.h"
#include "clickrate.h"

#include <QKeyEvent>

QString conClickCheckNotice(const ConClickForm& form)
{
    if (form.intervalIndex == INTERVAL_CUSTOM && form.customIntervalText.isEmpty())
        return QStringLiteral("时间间隔不能为空！");
    if (form.positionIndex == POSITION_FIXED) {
        if (form.xText.isEmpty())
            return QStringLiteral("X坐标不能为空！");
        if (form.yText.isEmpty())
            return QStringLiteral("Y坐标不能为空！");
    }
    if (form.positionIndex == POSITION_AREAS && form.areaText.trimmed().isEmpty())
        return QStringLiteral("请选择连点区域！");
    if (form.clickKindIndex == CLICK_KIND_INDEX_DOUBLE && form.intervalIndex != INTERVAL_CUSTOM)
        return QStringLiteral("双击模式下不支持该时间间隔，请选择自定义时间间隔");
    return QString();
}

QString keyClickCheckNotice(int keyCode, int intervalIndex, const QString& customIntervalText)
{
    if (keyCode == -1)
        return QStringLiteral("请选择要点击的按键！");
    if (intervalIndex == INTERVAL_CUSTOM && customIntervalText.isEmpty())
        return QStringLiteral("时间间隔不能为空！");
    return QString();
}

bool hotKeyToggles(const QKeyEvent& event, int winKey, int hotKey, bool running, bool dialogOpen)
{
    return winKey == hotKey && event.type() == QEvent::KeyPress && !event.isAutoRepeat()
        && (running || !dialogOpen);
}

int coordinateFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return -1;
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    return ok ? value : 0;
}
