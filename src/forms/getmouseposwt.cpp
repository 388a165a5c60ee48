#include "forms/getmouseposwt.h"

#include "commands/commandstate.h"
#include "commands/getmouseposobj.h"
#include "forms/formparts.h"
#include "forms/variablecheck.h"

#include <QLineEdit>

GetMousePosWT::GetMousePosWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_varXEdit(formEdit(comboWidth()))
    , m_varYEdit(formEdit(comboWidth()))
{
    for (QLineEdit* edit : {m_varXEdit, m_varYEdit})
        edit->setPlaceholderText("请填写变量");
    addRow("保存横坐标至：", {m_varXEdit});
    addRow("保存纵坐标至：", {m_varYEdit});
    endRows();
}

void GetMousePosWT::reset()
{
    m_varXEdit->clear();
    m_varYEdit->clear();
    m_remembered.clear();
    m_editing = false;
}

QString GetMousePosWT::validate() const
{
    if (m_varXEdit->text().trimmed().isEmpty())
        return "变量x不能为空！";
    if (m_varYEdit->text().trimmed().isEmpty())
        return "变量y不能为空！";
    return newVariablesProblem(variableNames(), m_remembered, m_editing);
}

void GetMousePosWT::fillFrom(const HongObj* command)
{
    const auto* position = qobject_cast<const GetMousePosObj*>(command);
    if (!position)
        return;
    m_varXEdit->setText(position->varX());
    m_varYEdit->setText(position->varY());
    m_remembered = QStringList{position->varX(), position->varY()};
    m_editing = true;
}

HongObj* GetMousePosWT::createCommand(int, QObject* parent) const
{
    const QStringList names = variableNames();
    for (const QString& name : names)
        registerVariable(name);
    auto* command = new GetMousePosObj(parent);
    command->setVarX(names.at(0));
    command->setVarY(names.at(1));
    return command;
}

QStringList GetMousePosWT::variableNames() const
{
    return {m_varXEdit->text().trimmed(), m_varYEdit->text().trimmed()};
}
