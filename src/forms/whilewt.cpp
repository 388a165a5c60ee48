#include "forms/whilewt.h"

#include "commands/hongcodes.h"
#include "commands/whileobj.h"
#include "forms/commandformparts.h"
#include "widgets/mycombobox.h"

#include <QIntValidator>
#include <QLineEdit>

WhileWT::WhileWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_timesCom(new MyComboBox)
    , m_countEdit(formEdit(comboWidth()))
{
    m_timesCom->addItems({"无限次数循环", "自定义循环次数"});
    m_timesCom->setFixedWidth(comboWidth());
    m_countEdit->setValidator(new QIntValidator(0, 100000000, m_countEdit));
    addRow("循环次数：", {m_timesCom});
    m_countRow = addRow("输入次数：", {m_countEdit});
    endRows();
    connect(m_timesCom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_countRow->setVisible(index == 1); });
    reset();
}

void WhileWT::reset()
{
    m_timesCom->setCurrentIndex(0);
    m_countRow->setVisible(false);
    m_countEdit->clear();
}

QString WhileWT::validate() const
{
    if (m_timesCom->currentIndex() == 1 && m_countEdit->text().trimmed().isEmpty())
        return "循环次数不能为空！";
    return QString();
}

void WhileWT::fillFrom(const HongObj* command)
{
    const auto* loop = qobject_cast<const WhileObj*>(command);
    if (!loop)
        return;
    if (loop->times() == hong::EndlessLoop) {
        m_timesCom->setCurrentIndex(0);
        m_countRow->setVisible(false);
    } else {
        m_timesCom->setCurrentIndex(1);
        m_countRow->setVisible(true);
        m_countEdit->setText(QString::number(loop->times()));
    }
}

HongObj* WhileWT::createCommand(int, QObject* parent) const
{
    auto* command = new WhileObj(parent);
    command->setTimes(times());
    return command;
}

int WhileWT::times() const
{
    return m_timesCom->currentIndex() == 0 ? hong::EndlessLoop : m_countEdit->text().trimmed().toInt();
}

bool WhileWT::showsCount() const
{
    return !m_countRow->isHidden();
}
