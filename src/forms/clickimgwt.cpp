#include "forms/clickimgwt.h"

#include "commands/clickimgobj.h"
#include "commands/hongcodes.h"
#include "forms/commandformparts.h"
#include "widgets/mycombobox.h"

#include <QIntValidator>
#include <QLineEdit>

ClickImgWT::ClickImgWT(QWidget* parent)
    : ImgFormWT(parent)
    , m_timeoutEdit(formEdit(shortFieldWidth()))
    , m_matchEdit(formEdit(shortFieldWidth()))
    , m_buttonCom(new MyComboBox)
    , m_clickTypeCom(new MyComboBox)
{
    m_timeoutEdit->setValidator(new QIntValidator(0, 10000, m_timeoutEdit));
    m_matchEdit->setValidator(new QIntValidator(0, 100, m_matchEdit));
    m_timeoutEdit->setText("0");
    m_matchEdit->setText("80");
    m_buttonCom->addItems({"鼠标左键", "鼠标右键"});
    m_clickTypeCom->addItems({"单击", "双击"});
    for (MyComboBox* combo : {m_buttonCom, m_clickTypeCom})
        combo->setFixedWidth(comboWidth());

    addPictureRow();
    addRow("超时时间：", {m_timeoutEdit}, "秒");
    addRow("匹配大于：", {m_matchEdit}, "%");
    addRow("鼠标键：", {m_buttonCom});
    addRow("点击类型：", {m_clickTypeCom});
    endRows();
}

void ClickImgWT::reset()
{
    clearPreview();
    m_buttonCom->setCurrentIndex(0);
    m_clickTypeCom->setCurrentIndex(0);
    m_timeoutEdit->setText("0");
}

QString ClickImgWT::validate() const
{
    if (imgName().isEmpty())
        return "请选择图片";
    if (m_timeoutEdit->text().trimmed().isEmpty())
        return "超时时间不能为空！";
    if (m_matchEdit->text().trimmed().isEmpty())
        return "匹配度不能为空！";
    return QString();
}

void ClickImgWT::fillFrom(const HongObj* command)
{
    const auto* click = qobject_cast<const ClickImgObj*>(command);
    if (!click)
        return;
    showCommandPicture(click->imgName());
    if (click->mouseBtn() == hong::ButtonLeft)
        m_buttonCom->setCurrentIndex(0);
    else if (click->mouseBtn() == hong::ButtonRight)
        m_buttonCom->setCurrentIndex(1);
    if (click->clickType() == hong::ImgSingleClick || click->clickType() == hong::ImgDoubleClick)
        m_clickTypeCom->setCurrentIndex(click->clickType());
    m_timeoutEdit->setText(QString::number(click->timeoutSecs()));
    m_matchEdit->setText(QString::number(click->matchRate()));
}

HongObj* ClickImgWT::createCommand(int, QObject* parent) const
{
    auto* command = new ClickImgObj(parent);
    command->setClickType(m_clickTypeCom->currentIndex());
    command->setMouseBtn(m_buttonCom->currentIndex() == 0 ? hong::ButtonLeft : hong::ButtonRight);
    command->setMatchRate(matchRate());
    command->setImgName(imgName());
    command->setTimeoutSecs(m_timeoutEdit->text().trimmed().toInt());
    return command;
}

int ClickImgWT::matchRate() const
{
    const QString text = m_matchEdit->text().trimmed();
    return text.isEmpty() ? 80 : text.toInt();
}
