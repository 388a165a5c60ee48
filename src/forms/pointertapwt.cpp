#include "forms/pointertapwt.h"

#include "commands/hongcodes.h"
#include "commands/pointertapobj.h"
#include "forms/commandformparts.h"
#include "forms/mousebuttoncom.h"
#include "forms/variablename.h"
#include "widgets/mycombobox.h"

#include <QIntValidator>
#include <QLineEdit>

PointerTapWT::PointerTapWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_buttonCom(mouseButtonCom())
    , m_timesCom(new MyComboBox)
    , m_typeCom(new MyComboBox)
    , m_xEdit(formEdit(shortFieldWidth()))
    , m_yEdit(formEdit(shortFieldWidth()))
    , m_varXEdit(formEdit(comboWidth()))
    , m_varYEdit(formEdit(comboWidth()))
{
    m_timesCom->addItems({"单击", "双击"});
    m_typeCom->addItem("点击当前位置", hong::PosCursor);
    m_typeCom->addItem("点击指定坐标", hong::PosFixed);
    m_typeCom->addItem("点击变量中坐标", hong::PosVariables);
    for (MyComboBox* combo : {m_timesCom, m_typeCom})
        combo->setFixedWidth(comboWidth());
    for (QLineEdit* edit : {m_xEdit, m_yEdit})
        edit->setValidator(new QIntValidator(0, 10000, edit));

    addRow("点击鼠标键：", {m_buttonCom});
    addRow("点击次数：", {m_timesCom});
    addRow("类别：", {m_typeCom});
    m_fixedRows << addRow("X：", {m_xEdit}) << addRow("Y：", {m_yEdit});
    m_variableRows << addRow("变量X：", {m_varXEdit}) << addRow("变量Y：", {m_varYEdit});
    endRows();

    connect(m_typeCom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { showInputsOf(clickType()); });
    reset();
}

void PointerTapWT::reset()
{
    m_buttonCom->setCurrentIndex(0);
    m_timesCom->setCurrentIndex(0);
    m_typeCom->setCurrentIndex(0);
    for (QLineEdit* edit : {m_xEdit, m_yEdit, m_varXEdit, m_varYEdit})
        edit->clear();
    showInputsOf(clickType());
}

QString PointerTapWT::validate() const
{
    if (clickType() == hong::PosFixed) {
        if (m_xEdit->text().trimmed().isEmpty())
            return "X不能为空！";
        if (m_yEdit->text().trimmed().isEmpty())
            return "Y不能为空！";
    } else if (clickType() == hong::PosVariables) {
        if (m_varXEdit->text().trimmed().isEmpty())
            return "X变量不能为空！";
        if (m_varYEdit->text().trimmed().isEmpty())
            return "Y变量不能为空！";
        for (const QLineEdit* edit : {m_varXEdit, m_varYEdit}) {
            const QString problem = variableNameProblem(edit->text().trimmed());
            if (!problem.isEmpty())
                return problem;
        }
    }
    return QString();
}

void PointerTapWT::fillFrom(const HongObj* command)
{
    const auto* tap = qobject_cast<const PointerTapObj*>(command);
    if (!tap)
        return;
    const int button = m_buttonCom->findData(tap->button());
    if (button >= 0)
        m_buttonCom->setCurrentIndex(button);
    if (tap->clickTimes() == 1 || tap->clickTimes() == 2)
        m_timesCom->setCurrentIndex(tap->clickTimes() - 1);
    const int type = m_typeCom->findData(tap->clickType());
    if (type >= 0)
        m_typeCom->setCurrentIndex(type);
    showInputsOf(clickType());
    if (tap->clickType() == hong::PosFixed) {
        m_xEdit->setText(QString::number(tap->x()));
        m_yEdit->setText(QString::number(tap->y()));
    } else if (tap->clickType() == hong::PosVariables) {
        m_varXEdit->setText(tap->varX());
        m_varYEdit->setText(tap->varY());
    }
}

HongObj* PointerTapWT::createCommand(int, QObject* parent) const
{
    auto* command = new PointerTapObj(parent);
    command->setButton(button());
    command->setClickTimes(clickTimes());
    command->setClickType(clickType());
    if (clickType() == hong::PosFixed) {
        command->setX(m_xEdit->text().trimmed().toInt());
        command->setY(m_yEdit->text().trimmed().toInt());
    } else if (clickType() == hong::PosVariables) {
        command->setVarX(m_varXEdit->text().trimmed());
        command->setVarY(m_varYEdit->text().trimmed());
    }
    return command;
}

int PointerTapWT::button() const
{
    return m_buttonCom->currentData().toInt();
}

int PointerTapWT::clickTimes() const
{
    return m_timesCom->currentIndex() + 1;
}

int PointerTapWT::clickType() const
{
    return m_typeCom->currentData().toInt();
}

bool PointerTapWT::showsCoordinates() const
{
    return !m_fixedRows.first()->isHidden();
}

bool PointerTapWT::showsVariables() const
{
    return !m_variableRows.first()->isHidden();
}

void PointerTapWT::showInputsOf(int type)
{
    for (QWidget* row : m_fixedRows)
        row->setVisible(type == hong::PosFixed);
    for (QWidget* row : m_variableRows)
        row->setVisible(type == hong::PosVariables);
}
