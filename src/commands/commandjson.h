#pragma once

#include <QJsonObject>
#include <QList>

class HongObj;
class QObject;
class QStandardItem;

// The stored form of a command: one JSON string per attribute, the
// condition list as an array of objects of strings.
QJsonObject commandToJson(const HongObj* command);

// Builds the command that a stored JSON object describes, registering the
// script variables it creates. Missing or malformed values read as 0 or
// empty text. Returns nullptr (with a debug message) for an unknown action.
HongObj* commandObjectFromJson(const QJsonObject& object, QObject* parent = nullptr);

// As commandObjectFromJson, then makes the command's tree row (not yet
// inserted in a tree) and records it in the command map. Returns an empty
// list for an unknown action. Children in the object are not read here.
QList<QStandardItem*> commandFromJson(const QJsonObject& object, QObject* parent = nullptr);
