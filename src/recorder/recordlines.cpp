#include "recorder/recordlines.h"

#include <QMouseEvent>

QString keyLine(bool press, int winKey)
{
    return (press ? QStringLiteral("keyDown(") : QStringLiteral("keyUp(")) + QString::number(winKey)
        + QStringLiteral(");");
}

QString mouseLine(const QMouseEvent& event)
{
    const bool press = event.type() == QEvent::MouseButtonPress;
    QString call;
    if (event.type() == QEvent::MouseMove)
        call = QStringLiteral("mouseMove(");
    else if (event.button() == Qt::LeftButton)
        call = press ? QStringLiteral("mouseLeftPress(") : QStringLiteral("mouseLeftUp(");
    else if (event.button() == Qt::RightButton)
        call = press ? QStringLiteral("mouseRightPress(") : QStringLiteral("mouseRightUp(");
    else
        return QString();
    const QPoint at = event.globalPos();
    return call + QString::number(at.x()) + QLatin1Char(',') + QString::number(at.y()) + QStringLiteral(");");
}

QString pauseLine(qint32 ms)
{
    return QStringLiteral("mSleep(") + QString::number(ms) + QStringLiteral(");");
}

qint32 pauseBetween(quint32 from, quint32 to)
{
    return qint32(to - from);
}
