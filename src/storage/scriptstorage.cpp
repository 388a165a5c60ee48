#include "storage/scriptstorage.h"

#include "commands/commandjson.h"
#include "commands/commandrow.h"
#include "commands/commandstate.h"
#include "commands/hongobj.h"
#include "context/scriptpaths.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

void setError(QString* error, const QString& text)
{
    qDebug().noquote() << text;
    if (error)
        *error = text;
}

// Writes through a temporary file that replaces the target only once it is
// complete, so a crash or a full disk never leaves half a script behind.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, QStringLiteral("无法写入文件：") + path + QStringLiteral("（")
                     + file.errorString() + QStringLiteral("）"));
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, QStringLiteral("无法写入文件：") + path + QStringLiteral("（")
                     + file.errorString() + QStringLiteral("）"));
        file.cancelWriting();
        return false;
    }
    return true;
}

QJsonArray rowsJson(const QList<const QStandardItem*>& rows)
{
    QJsonArray array;
    for (const QStandardItem* item : rows) {
        if (isEndMarkerAction(rowAction(item)))
            continue;
        const HongObj* command = commandForKey(rowKey(item));
        if (!command) {
            qDebug() << "tree row without a command not saved:" << item->text();
            continue;
        }
        QJsonObject object = commandToJson(command);
        if (item->hasChildren())
            object.insert(QStringLiteral("children"), rowsJson(childRows(item)));
        array.append(object);
    }
    return array;
}

// How deeply loops and conditions may nest in a stored tree. The interpreter
// refuses to load a script nested much deeper (it stops at about 200 levels
// of syntax), and no one builds such a tree in the editor.
constexpr int kMaxTreeDepth = 100;

// Whether no more than depthLeft levels of children lie below elements.
bool nestsWithin(const QJsonArray& elements, int depthLeft)
{
    if (depthLeft < 0)
        return false;
    for (const QJsonValue& value : elements) {
        const QJsonValue children = value.toObject().value(QLatin1String("children"));
        if (children.isArray() && !nestsWithin(children.toArray(), depthLeft - 1))
            return false;
    }
    return true;
}

void appendRows(const QJsonArray& elements, QStandardItem* parent, QObject* commandParent)
{
    for (const QJsonValue& value : elements) {
        const QJsonObject element = value.toObject();
        const QList<QStandardItem*> row = commandFromJson(element, commandParent);
        if (row.isEmpty())
            continue;
        parent->appendRow(row);
        QStandardItem* item = row.first();
        const QJsonValue children = element.value(QLatin1String("children"));
        if (children.isArray())
            appendRows(children.toArray(), item, commandParent);
        if (isBlockAction(rowAction(item)))
            parent->appendRow(endMarkerRow(item));
    }
}

} // namespace

QByteArray treeFileBytes(const QStandardItemModel& tree)
{
    QJsonObject root;
    root.insert(QStringLiteral("action"), QStringLiteral("root"));
    root.insert(QStringLiteral("children"), rowsJson(topLevelRows(tree)));
    return QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n';
}

bool saveTreeFile(const QString& name, const QStandardItemModel& tree, QString* error)
{
    return replaceFile(macroTreeFile(name), treeFileBytes(tree), error);
}

bool saveScriptFile(const QString& name, const QStringList& lines, QString* error)
{
    return writeScriptText(macroDefaultFile(name), lines, error);
}

QByteArray scriptFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    bytes += '\n';
    return bytes;
}

bool writeScriptText(const QString& path, const QStringList& lines, QString* error)
{
    return replaceFile(path, scriptFileBytes(lines), error);
}

bool loadTree(const QString& name, QStandardItemModel& tree, QObject* commandParent, QString* error)
{
    tree.removeRows(0, tree.rowCount());
    tree.setColumnCount(2);

    const QString path = macroTreeFile(name);
    QFile file(path);
    if (!file.exists()) {
        setError(error, QStringLiteral("文件不存在：") + path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("无法读取文件：") + path + QStringLiteral("（")
                     + file.errorString() + QStringLiteral("）"));
        return false;
    }
    QString why;
    if (loadTreeBytes(file.readAll(), tree, commandParent, &why))
        return true;
    setError(error, QStringLiteral("脚本文件无效：") + path
                        + (why.isEmpty() ? QString() : QStringLiteral("（") + why + QStringLiteral("）")));
    return false;
}

bool loadTreeBytes(QByteArray bytes, QStandardItemModel& tree, QObject* commandParent, QString* error)
{
    tree.removeRows(0, tree.rowCount());
    tree.setColumnCount(2);
    bytes = bytes.trimmed();
    // Editors elsewhere may have put a byte-order mark in front.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = parseError.errorString();
        return false;
    }
    if (!document.isObject()) {
        if (error)
            error->clear();
        return false;
    }
    const QJsonArray rows = document.object().value(QLatin1String("children")).toArray();
    if (!nestsWithin(rows, kMaxTreeDepth)) {
        if (error)
            *error = QStringLiteral("循环和条件嵌套超过 %1 层").arg(kMaxTreeDepth);
        return false;
    }
    appendRows(rows, tree.invisibleRootItem(), commandParent);
    return true;
}
