#include "forms/mousewheelscrollwt.h"

#include "commands/hongcodes.h"
#include "commands/mousewheelscrollobj.h"
#include "forms/commandformparts.h"
#include "widgets/mycombobox.h"

#include <QIntValidator>
#include <QLineEdit>

MouseWheelScrollWT::MouseWheelScrollWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_directionCom(new MyComboBox)
    , m_stepEdit(formEdit(shortFieldWidth()))
{
    m_directionCom->addItem("向上", hong::WheelUp);
    m_directionCom->addItem("向下", hong::WheelDown);
    m_directionCom->setFixedWidth(comboWidth());
    m_stepEdit->setValidator(new QIntValidator(1, 10000, m_stepEdit));
    addRow("滚动方向：", {m_directionCom});
    addRow("滚动幅度：", {m_stepEdit});
    endRows();
    reset();
}

void MouseWheelScrollWT::reset()
{
    m_directionCom->setCurrentIndex(0);
    m_stepEdit->setText("1");
}

QString MouseWheelScrollWT::validate() const
{
    if (m_stepEdit->text().trimmed().isEmpty())
        return "滚动幅度不能为空！";
    return QString();
}

void MouseWheelScrollWT::fillFrom(const HongObj* command)
{
    const auto* wheel = qobject_cast<const MouseWheelScrollObj*>(command);
    if (!wheel)
        return;
    const int index = m_directionCom->findData(wheel->scrollDirection());
    if (index >= 0)
        m_directionCom->setCurrentIndex(index);
    m_stepEdit->setText(QString::number(wheel->scrollStep()));
}

HongObj* MouseWheelScrollWT::createCommand(int, QObject* parent) const
{
    auto* command = new MouseWheelScrollObj(parent);
    command->setScrollDirection(m_directionCom->currentData().toInt());
    command->setScrollStep(m_stepEdit->text().trimmed().toInt());
    return command;
}
