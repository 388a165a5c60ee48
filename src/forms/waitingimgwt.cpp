#include "forms/waitingimgwt.h"

#include "commands/commandstate.h"
#include "commands/waitingimgobj.h"
#include "forms/formparts.h"
#include "forms/variablecheck.h"

#include <QIntValidator>
#include <QLineEdit>

WaitingImgWT::WaitingImgWT(QWidget* parent)
    : ImgFormWT(parent)
    , m_timeoutEdit(formEdit(shortFieldWidth()))
    , m_matchEdit(formEdit(shortFieldWidth()))
    , m_varXEdit(formEdit(comboWidth()))
    , m_varYEdit(formEdit(comboWidth()))
    , m_varMatchEdit(formEdit(comboWidth()))
{
    m_timeoutEdit->setValidator(new QIntValidator(0, 10000, m_timeoutEdit));
    m_matchEdit->setValidator(new QIntValidator(0, 100, m_matchEdit));
    m_matchEdit->setText("80");
    addPictureRow();
    addRow("超时时间：", {m_timeoutEdit}, "秒");
    addRow("匹配大于：", {m_matchEdit}, "%");
    addRow("保存坐标X：", {m_varXEdit});
    addRow("保存坐标Y：", {m_varYEdit});
    addRow("保存匹配度：", {m_varMatchEdit});
    endRows();
    reset();
}

void WaitingImgWT::reset()
{
    clearPreview();
    for (QLineEdit* edit : {m_varXEdit, m_varYEdit, m_varMatchEdit})
        edit->clear();
    m_timeoutEdit->setText("20");
    m_remembered.clear();
    m_editing = false;
}

QString WaitingImgWT::validate() const
{
    if (imgName().isEmpty())
        return "请选择图片！";
    if (m_timeoutEdit->text().trimmed().isEmpty())
        return "请输入超时时间";
    if (m_varXEdit->text().trimmed().isEmpty())
        return "请输入变量X";
    if (m_varYEdit->text().trimmed().isEmpty())
        return "请输入变量Y";
    if (m_varMatchEdit->text().trimmed().isEmpty())
        return "请输入匹配度变量";
    return newVariablesProblem(variableNames(), m_remembered, m_editing);
}

void WaitingImgWT::fillFrom(const HongObj* command)
{
    const auto* waiting = qobject_cast<const WaitingImgObj*>(command);
    if (!waiting)
        return;
    showCommandPicture(waiting->imgName());
    m_varXEdit->setText(waiting->varX());
    m_varYEdit->setText(waiting->varY());
    m_varMatchEdit->setText(waiting->varMatchRate());
    m_timeoutEdit->setText(QString::number(waiting->timeoutSecs()));
    m_matchEdit->setText(QString::number(waiting->matchRate()));
    m_remembered = QStringList{waiting->varX(), waiting->varY(), waiting->varMatchRate()};
    m_editing = true;
}

HongObj* WaitingImgWT::createCommand(int, QObject* parent) const
{
    const QStringList names = variableNames();
    for (const QString& name : names)
        registerVariable(name);
    auto* command = new WaitingImgObj(parent);
    command->setImgName(imgName());
    command->setVarX(names.at(0));
    command->setVarY(names.at(1));
    command->setVarMatchRate(names.at(2));
    command->setTimeoutSecs(m_timeoutEdit->text().trimmed().toInt());
    command->setMatchRate(matchRate());
    return command;
}

QStringList WaitingImgWT::variableNames() const
{
    return {m_varXEdit->text().trimmed(), m_varYEdit->text().trimmed(), m_varMatchEdit->text().trimmed()};
}

int WaitingImgWT::matchRate() const
{
    const QString text = m_matchEdit->text().trimmed();
    return text.isEmpty() ? 80 : text.toInt();
}
