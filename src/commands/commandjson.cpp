#include "commands/commandjson.h"

#include "commands/clickimgobj.h"
#include "commands/commandrow.h"
#include "commands/commandstate.h"
#include "commands/elseobj.h"
#include "commands/getmouseposobj.h"
#include "commands/hongcodes.h"
#include "commands/hoverimgobj.h"
#include "commands/ifobj.h"
#include "commands/keyclickobj.h"
#include "commands/keypressobj.h"
#include "commands/keyupobj.h"
#include "commands/mousepressobj.h"
#include "commands/mouseupobj.h"
#include "commands/mousewheelscrollobj.h"
#include "commands/movetoobj.h"
#include "commands/msgboxobj.h"
#include "commands/osexit.h"
#include "commands/pointertapobj.h"
#include "commands/searchimgobj.h"
#include "commands/textinputobj.h"
#include "commands/waitingimgobj.h"
#include "commands/waitingobj.h"
#include "commands/whilebreakobj.h"
#include "commands/whileobj.h"

#include <QDebug>
#include <QJsonArray>

namespace {

// Stored files hold every value as text; anything else reads as 0.
int readInt(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString().toInt(nullptr, 10);
}

QString readString(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

void readKeyCombo(const QJsonObject& object, KeyComboObj* command)
{
    command->setPressAltKey(readInt(object, "pressAltKey"));
    command->setPressCtrlKey(readInt(object, "pressCtrlKey"));
    command->setPressShiftKey(readInt(object, "pressShiftKey"));
    command->setPressWinKey(readInt(object, "pressWinKey"));
    command->setPressKey(readInt(object, "pressKey"));
}

void readImgResult(const QJsonObject& object, ImgResultObj* command)
{
    const QString varX = readString(object, "varX");
    const QString varY = readString(object, "varY");
    const QString varMatchRate = readString(object, "varMatchRate");
    // Two commands of one script may write the same variable: it is listed once.
    registerVariable(varX);
    registerVariable(varY);
    registerVariable(varMatchRate);
    command->setImgName(readString(object, "imgName"));
    command->setVarX(varX);
    command->setVarY(varY);
    command->setVarMatchRate(varMatchRate);
}

HongObj* moveToFromJson(const QJsonObject& object, QObject* parent)
{
    auto* command = new MoveToObj(parent);
    const int type = readInt(object, "moveToType");
    command->setMoveToType(type);
    if (type == hong::PosFixed) {
        command->setX(readInt(object, "x"));
        command->setY(readInt(object, "y"));
        command->setOffsetX(readInt(object, "offsetX"));
        command->setOffsetY(readInt(object, "offsetY"));
    } else if (type == hong::PosVariables) {
        command->setVarX(readString(object, "varX"));
        command->setVarY(readString(object, "varY"));
    }
    return command;
}

HongObj* pointerTapFromJson(const QJsonObject& object, QObject* parent)
{
    auto* command = new PointerTapObj(parent);
    command->setButton(readInt(object, "button"));
    command->setClickTimes(readInt(object, "clickTimes"));
    const int type = readInt(object, "clickType");
    command->setClickType(type);
    if (type == hong::PosFixed) {
        command->setX(readInt(object, "x"));
        command->setY(readInt(object, "y"));
    } else if (type == hong::PosVariables) {
        command->setVarX(readString(object, "varX"));
        command->setVarY(readString(object, "varY"));
    }
    return command;
}

HongObj* clickImgFromJson(const QJsonObject& object, QObject* parent)
{
    auto* command = new ClickImgObj(parent);
    command->setMouseBtn(readInt(object, "mouseBtn"));
    command->setMatchRate(readInt(object, "matchRate"));
    command->setImgName(readString(object, "imgName"));
    command->setClickType(readInt(object, "clickType"));
    command->setTimeoutSecs(readInt(object, "timeoutSecs"));
    return command;
}

HongObj* ifFromJson(const QJsonObject& object, QObject* parent)
{
    auto* command = new IfObj(parent);
    const int relation = readInt(object, "relation");
    QList<IfCondition> conditions;
    const QJsonArray stored = object.value(QLatin1String("conditions")).toArray();
    for (const QJsonValue& element : stored) {
        const QJsonObject c = element.toObject();
        IfCondition condition;
        condition.oper = readInt(c, "oper");
        condition.resultType = readInt(c, "resultType");
        condition.var = readString(c, "var");
        condition.value = readString(c, "value");
        conditions.append(condition);
    }
    command->setConditions(conditions);
    command->setRelation(relation);
    return command;
}

HongObj* getMousePosFromJson(const QJsonObject& object, QObject* parent)
{
    auto* command = new GetMousePosObj(parent);
    const QString varX = readString(object, "varX");
    const QString varY = readString(object, "varY");
    registerVariable(varX);
    registerVariable(varY);
    command->setVarX(varX);
    command->setVarY(varY);
    return command;
}

} // namespace

QJsonObject commandToJson(const HongObj* command)
{
    QJsonObject object;
    const QVariantMap& attributes = command->attributes();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        const QVariant& value = it.value();
        if (value.userType() == QMetaType::QString) {
            object.insert(it.key(), value.toString());
        } else if (value.userType() == QMetaType::QVariantList) {
            QJsonArray array;
            const QVariantList elements = value.toList();
            for (const QVariant& element : elements) {
                QJsonObject entry;
                const QVariantMap map = element.toMap();
                for (auto e = map.cbegin(); e != map.cend(); ++e)
                    entry.insert(e.key(), e.value().toString());
                array.append(entry);
            }
            object.insert(it.key(), array);
        }
    }
    return object;
}

HongObj* commandObjectFromJson(const QJsonObject& object, QObject* parent)
{
    // Unlike the fields, a missing or non-numeric kind names no command.
    bool known = false;
    const int action = object.value(QLatin1String("action")).toString().toInt(&known, 10);
    if (!known) {
        qDebug() << "command without a valid action" << object.value(QLatin1String("action"))
                 << "skipped with its children";
        return nullptr;
    }
    switch (action) {
    case hong::MoveTo:
        return moveToFromJson(object, parent);
    case hong::Waiting: {
        auto* command = new WaitingObj(parent);
        command->setWaitMSecs(readInt(object, "waitMSecs"));
        return command;
    }
    case hong::PointerTap:
        return pointerTapFromJson(object, parent);
    case hong::MousePress: {
        auto* command = new MousePressObj(parent);
        command->setButton(readInt(object, "button"));
        return command;
    }
    case hong::MouseUp: {
        auto* command = new MouseUpObj(parent);
        command->setButton(readInt(object, "button"));
        return command;
    }
    case hong::KeyClick: {
        auto* command = new KeyClickObj(parent);
        readKeyCombo(object, command);
        return command;
    }
    case hong::KeyPress: {
        auto* command = new KeyPressObj(parent);
        readKeyCombo(object, command);
        return command;
    }
    case hong::KeyUp: {
        auto* command = new KeyUpObj(parent);
        readKeyCombo(object, command);
        return command;
    }
    case hong::TextInput: {
        auto* command = new TextInputObj(parent);
        command->setInputText(readString(object, "inputText"));
        return command;
    }
    case hong::ClickImg:
        return clickImgFromJson(object, parent);
    case hong::While: {
        auto* command = new WhileObj(parent);
        command->setTimes(readInt(object, "times"));
        return command;
    }
    case hong::If:
        return ifFromJson(object, parent);
    case hong::Else:
        return new ElseObj(parent);
    case hong::HoverImg: {
        auto* command = new HoverImgObj(parent);
        command->setImgName(readString(object, "imgName"));
        command->setMatchRate(readInt(object, "matchRate"));
        return command;
    }
    case hong::GetMousePos:
        return getMousePosFromJson(object, parent);
    case hong::SearchImg: {
        auto* command = new SearchImgObj(parent);
        readImgResult(object, command);
        return command;
    }
    case hong::WaitingImg: {
        auto* command = new WaitingImgObj(parent);
        readImgResult(object, command);
        command->setTimeoutSecs(readInt(object, "timeoutSecs"));
        command->setMatchRate(readInt(object, "matchRate"));
        return command;
    }
    case hong::WhileBreak:
        return new WhileBreakObj(parent);
    case hong::MsgBox: {
        auto* command = new MsgBoxObj(parent);
        command->setMsgBoxText(readString(object, "msgBoxText"));
        return command;
    }
    case hong::OSExit:
        return new OSExit(parent);
    case hong::MouseWheelScroll: {
        auto* command = new MouseWheelScrollObj(parent);
        command->setScrollDirection(readInt(object, "scrollDirection"));
        command->setScrollStep(readInt(object, "scrollStep"));
        return command;
    }
    default:
        qDebug() << "command of unknown action" << object.value(QLatin1String("action"))
                 << "skipped with its children";
        return nullptr;
    }
}

QList<QStandardItem*> commandFromJson(const QJsonObject& object, QObject* parent)
{
    HongObj* command = commandObjectFromJson(object, parent);
    if (!command)
        return {};
    return commandRow(command);
}
