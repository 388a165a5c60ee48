#include "xtools.h"

#include "support/runcommand.h"

#include <QRegularExpression>

namespace xtools {

namespace {

int field(const QString& text, const QString& label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral(":\\s+(-?\\d+)"));
    return re.match(text).captured(1).toInt();
}

QString childrenReport(quint64 id)
{
    return testsupport::runCommand(QStringLiteral("xwininfo"),
                                   {QStringLiteral("-children"), QStringLiteral("-id"), QString::number(id)})
        .out;
}

} // namespace

QPoint pointerLocation()
{
    const auto result = testsupport::runCommand(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("x:(-?\\d+) y:(-?\\d+)")).match(result.out);
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
}

WindowInfo windowInfo(const QStringList& selection)
{
    WindowInfo info;
    const auto result = testsupport::runCommand(QStringLiteral("xwininfo"), selection);
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("Window id: (0x[0-9a-fA-F]+)")).match(result.out);
    if (!result.finished || result.exitCode != 0 || !id.hasMatch())
        return info;
    info.found = true;
    info.id = id.captured(1).toULongLong(nullptr, 16);
    info.x = field(result.out, QStringLiteral("Absolute upper-left X"));
    info.y = field(result.out, QStringLiteral("Absolute upper-left Y"));
    info.width = field(result.out, QStringLiteral("Width"));
    info.height = field(result.out, QStringLiteral("Height"));
    info.border = field(result.out, QStringLiteral("Border width"));
    return info;
}

WindowInfo windowInfo(quint64 id)
{
    return windowInfo({QStringLiteral("-id"), QString::number(id)});
}

quint64 parentOf(quint64 id)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-fA-F]+)"))
                                          .match(childrenReport(id));
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

QList<quint64> childrenOf(quint64 id)
{
    QList<quint64> children;
    const QString report = childrenReport(id);
    const int listStart = report.indexOf(QRegularExpression(QStringLiteral("\\d+ childr?e?n?:")));
    if (listStart < 0)
        return children;
    auto it = QRegularExpression(QStringLiteral("^\\s+(0x[0-9a-fA-F]+) "), QRegularExpression::MultilineOption)
                  .globalMatch(report.mid(listStart));
    while (it.hasNext())
        children.prepend(it.next().captured(1).toULongLong(nullptr, 16));
    return children;
}

} // namespace xtools
