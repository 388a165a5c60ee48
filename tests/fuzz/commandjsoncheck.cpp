#include "fuzzchecks.h"

#include "commands/commandjson.h"
#include "commands/commandstate.h"
#include "commands/hongobj.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace fuzzchecks {

namespace {

// Everything the interface and the script take from a command.
QString describe(const HongObj& command)
{
    return QString::number(command.action()) + '|' + command.title() + '|' + command.detail() + '|'
        + command.luaLines().join('\n') + '|'
        + QString::fromUtf8(QJsonDocument(commandToJson(&command)).toJson(QJsonDocument::Compact));
}

} // namespace

QString checkCommandJson(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return {};
    const std::unique_ptr<HongObj> command(commandObjectFromJson(document.object()));
    QString failure;
    if (command) {
        const QString first = describe(*command);
        const std::unique_ptr<HongObj> again(commandObjectFromJson(commandToJson(command.get())));
        if (!again)
            failure = QStringLiteral("the stored form of a command builds none: ") + first;
        else if (describe(*again) != first)
            failure = QStringLiteral("stored and built again, %1 became %2").arg(first, describe(*again));
    }
    clearCommandState();
    return failure;
}

} // namespace fuzzchecks
