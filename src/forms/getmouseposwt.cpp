#include "forms/getmouseposwt.h"

#include "commands/getmouseposobj.h"

#include <QLineEdit>

GetMousePosWT::GetMousePosWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_variables({"变量x不能为空！", "变量y不能为空！"})
{
    for (QLineEdit* edit : {varXEdit(), varYEdit()})
        edit->setPlaceholderText("请填写变量");
    addRow("保存横坐标至：", {varXEdit()});
    addRow("保存纵坐标至：", {varYEdit()});
    endRows();
}

void GetMousePosWT::reset()
{
    m_variables.clear();
}

QString GetMousePosWT::validate() const
{
    return m_variables.problem();
}

void GetMousePosWT::fillFrom(const HongObj* command)
{
    const auto* position = qobject_cast<const GetMousePosObj*>(command);
    if (!position)
        return;
    m_variables.fill({position->varX(), position->varY()});
}

HongObj* GetMousePosWT::createCommand(int, QObject* parent) const
{
    m_variables.registerNames();
    const QStringList names = variableNames();
    auto* command = new GetMousePosObj(parent);
    command->setVarX(names.at(0));
    command->setVarY(names.at(1));
    return command;
}
