#include "forms/waitingimgwt.h"

#include "commands/waitingimgobj.h"
#include "forms/commandformparts.h"

#include <QIntValidator>
#include <QLineEdit>

WaitingImgWT::WaitingImgWT(QWidget* parent)
    : ImgFormWT(parent)
    , m_timeoutEdit(formEdit(shortFieldWidth()))
    , m_matchEdit(formEdit(shortFieldWidth()))
    , m_variables({"请输入变量X", "请输入变量Y", "请输入匹配度变量"})
{
    m_timeoutEdit->setValidator(new QIntValidator(0, 10000, m_timeoutEdit));
    m_matchEdit->setValidator(new QIntValidator(0, 100, m_matchEdit));
    m_matchEdit->setText("80");
    addPictureRow();
    addRow("超时时间：", {m_timeoutEdit}, "秒");
    addRow("匹配大于：", {m_matchEdit}, "%");
    addRow("保存坐标X：", {varXEdit()});
    addRow("保存坐标Y：", {varYEdit()});
    addRow("保存匹配度：", {varMatchEdit()});
    endRows();
    reset();
}

void WaitingImgWT::reset()
{
    clearPreview();
    m_variables.clear();
    m_timeoutEdit->setText("20");
}

QString WaitingImgWT::validate() const
{
    if (imgName().isEmpty())
        return "请选择图片！";
    if (m_timeoutEdit->text().trimmed().isEmpty())
        return "请输入超时时间";
    return m_variables.problem();
}

void WaitingImgWT::fillFrom(const HongObj* command)
{
    const auto* waiting = qobject_cast<const WaitingImgObj*>(command);
    if (!waiting)
        return;
    showCommandPicture(waiting->imgName());
    m_variables.fill({waiting->varX(), waiting->varY(), waiting->varMatchRate()});
    m_timeoutEdit->setText(QString::number(waiting->timeoutSecs()));
    m_matchEdit->setText(QString::number(waiting->matchRate()));
}

HongObj* WaitingImgWT::createCommand(int, QObject* parent) const
{
    m_variables.registerNames();
    const QStringList names = variableNames();
    auto* command = new WaitingImgObj(parent);
    command->setImgName(imgName());
    command->setVarX(names.at(0));
    command->setVarY(names.at(1));
    command->setVarMatchRate(names.at(2));
    command->setTimeoutSecs(m_timeoutEdit->text().trimmed().toInt());
    command->setMatchRate(matchRate());
    return command;
}

int WaitingImgWT::matchRate() const
{
    const QString text = m_matchEdit->text().trimmed();
    return text.isEmpty() ? 80 : text.toInt();
}
