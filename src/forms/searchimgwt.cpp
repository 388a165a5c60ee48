#include "forms/searchimgwt.h"

#include "commands/searchimgobj.h"

#include <QLineEdit>

SearchImgWT::SearchImgWT(QWidget* parent)
    : ImgFormWT(parent)
    , m_variables({"请输入变量X", "请输入变量Y", "请输入匹配度变量"})
{
    addPictureRow();
    addRow("保存变量X至：", {varXEdit()});
    addRow("保存变量Y至：", {varYEdit()});
    addRow("保存匹配度至：", {varMatchEdit()});
    endRows();
}

void SearchImgWT::reset()
{
    clearPreview();
    m_variables.clear();
}

QString SearchImgWT::validate() const
{
    if (imgName().isEmpty())
        return "请选择图片！";
    return m_variables.problem();
}

void SearchImgWT::fillFrom(const HongObj* command)
{
    const auto* search = qobject_cast<const SearchImgObj*>(command);
    if (!search)
        return;
    showCommandPicture(search->imgName());
    m_variables.fill({search->varX(), search->varY(), search->varMatchRate()});
}

HongObj* SearchImgWT::createCommand(int, QObject* parent) const
{
    m_variables.registerNames();
    const QStringList names = variableNames();
    auto* command = new SearchImgObj(parent);
    command->setImgName(imgName());
    command->setVarX(names.at(0));
    command->setVarY(names.at(1));
    command->setVarMatchRate(names.at(2));
    return command;
}
