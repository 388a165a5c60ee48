#include "forms/searchimgwt.h"

#include "commands/commandstate.h"
#include "commands/searchimgobj.h"
#include "forms/formparts.h"
#include "forms/variablecheck.h"

#include <QLineEdit>

SearchImgWT::SearchImgWT(QWidget* parent)
    : ImgFormWT(parent)
    , m_varXEdit(formEdit(comboWidth()))
    , m_varYEdit(formEdit(comboWidth()))
    , m_varMatchEdit(formEdit(comboWidth()))
{
    addPictureRow();
    addRow("保存变量X至：", {m_varXEdit});
    addRow("保存变量Y至：", {m_varYEdit});
    addRow("保存匹配度至：", {m_varMatchEdit});
    endRows();
}

void SearchImgWT::reset()
{
    clearPreview();
    for (QLineEdit* edit : {m_varXEdit, m_varYEdit, m_varMatchEdit})
        edit->clear();
    m_remembered.clear();
    m_editing = false;
}

QString SearchImgWT::validate() const
{
    if (imgName().isEmpty())
        return "请选择图片！";
    if (m_varXEdit->text().trimmed().isEmpty())
        return "请输入变量X";
    if (m_varYEdit->text().trimmed().isEmpty())
        return "请输入变量Y";
    if (m_varMatchEdit->text().trimmed().isEmpty())
        return "请输入匹配度变量";
    return newVariablesProblem(variableNames(), m_remembered, m_editing);
}

void SearchImgWT::fillFrom(const HongObj* command)
{
    const auto* search = qobject_cast<const SearchImgObj*>(command);
    if (!search)
        return;
    showCommandPicture(search->imgName());
    m_varXEdit->setText(search->varX());
    m_varYEdit->setText(search->varY());
    m_varMatchEdit->setText(search->varMatchRate());
    m_remembered = QStringList{search->varX(), search->varY(), search->varMatchRate()};
    m_editing = true;
}

HongObj* SearchImgWT::createCommand(int, QObject* parent) const
{
    const QStringList names = variableNames();
    for (const QString& name : names)
        registerVariable(name);
    auto* command = new SearchImgObj(parent);
    command->setImgName(imgName());
    command->setVarX(names.at(0));
    command->setVarY(names.at(1));
    command->setVarMatchRate(names.at(2));
    return command;
}

QStringList SearchImgWT::variableNames() const
{
    return {m_varXEdit->text().trimmed(), m_varYEdit->text().trimmed(), m_varMatchEdit->text().trimmed()};
}
