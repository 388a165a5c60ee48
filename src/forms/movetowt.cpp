#include "forms/movetowt.h"

#include "commands/hongcodes.h"
#include "commands/movetoobj.h"
#include "forms/commandformparts.h"
#include "forms/variablename.h"
#include "hooks/globalhooks.h"
#include "pickers/commonmouseposwt.h"
#include "pickers/picknotice.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"
#include "widgets/mycombobox.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MoveToWT::MoveToWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_typeCom(new MyComboBox)
    , m_xEdit(formEdit(shortFieldWidth()))
    , m_yEdit(formEdit(shortFieldWidth()))
    , m_xRandEdit(formEdit(shortFieldWidth()))
    , m_yRandEdit(formEdit(shortFieldWidth()))
    , m_varXEdit(formEdit(comboWidth()))
    , m_varYEdit(formEdit(comboWidth()))
    , m_getPosBtn(formButton("获取鼠标位置"))
    , m_mousePosWT(new CommonMousePosWT(this))
{
    m_mousePosWT->hide();
    m_typeCom->addItem("移动到指定坐标", hong::PosFixed);
    m_typeCom->addItem("从变量中获取", hong::PosVariables);
    m_typeCom->setFixedWidth(comboWidth());
    for (QLineEdit* edit : {m_xEdit, m_yEdit, m_xRandEdit, m_yRandEdit})
        edit->setValidator(new QIntValidator(0, 10000, edit));

    addRow("类别：", {m_typeCom});
    m_fixedRows << addRow("X：", {m_xEdit, formText("±随机："), m_xRandEdit});
    m_fixedRows << addRow("Y：", {m_yEdit, formText("±随机："), m_yRandEdit});
    m_fixedRows << addRow(QString(), {m_getPosBtn});
    m_variableRows << addRow("变量X：", {m_varXEdit});
    m_variableRows << addRow("变量Y：", {m_varYEdit});
    endRows();

    connect(m_typeCom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { showInputsOf(moveToType()); });
    connect(m_getPosBtn, &QPushButton::clicked, this, &MoveToWT::onGetPosBtn);
    reset();
}

void MoveToWT::reset()
{
    m_xEdit->clear();
    m_yEdit->clear();
    m_xRandEdit->setText("0");
    m_yRandEdit->setText("0");
    m_varXEdit->clear();
    m_varYEdit->clear();
    m_typeCom->setCurrentIndex(0);
    showInputsOf(moveToType());
}

QString MoveToWT::validate() const
{
    if (moveToType() == hong::PosFixed) {
        if (m_xEdit->text().trimmed().isEmpty())
            return "x不能为空！";
        if (m_yEdit->text().trimmed().isEmpty())
            return "y不能为空！";
        if (m_xRandEdit->text().trimmed().isEmpty())
            return "x随机不能为空！";
        if (m_yRandEdit->text().trimmed().isEmpty())
            return "y随机不能为空！";
        return QString();
    }
    if (varX().isEmpty())
        return "x变量不能为空！";
    if (varY().isEmpty())
        return "y变量不能为空！";
    for (const QString& name : {varX(), varY()}) {
        const QString problem = variableNameProblem(name);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

void MoveToWT::fillFrom(const HongObj* command)
{
    const auto* moveTo = qobject_cast<const MoveToObj*>(command);
    if (!moveTo)
        return;
    const int index = m_typeCom->findData(moveTo->moveToType());
    if (index >= 0)
        m_typeCom->setCurrentIndex(index);
    if (moveTo->moveToType() == hong::PosFixed) {
        m_xEdit->setText(QString::number(moveTo->x()));
        m_yEdit->setText(QString::number(moveTo->y()));
        m_xRandEdit->setText(QString::number(moveTo->offsetX()));
        m_yRandEdit->setText(QString::number(moveTo->offsetY()));
    } else if (moveTo->moveToType() == hong::PosVariables) {
        m_varXEdit->setText(moveTo->varX());
        m_varYEdit->setText(moveTo->varY());
    }
}

HongObj* MoveToWT::createCommand(int, QObject* parent) const
{
    auto* command = new MoveToObj(parent);
    command->setMoveToType(moveToType());
    if (moveToType() == hong::PosFixed) {
        command->setX(x());
        command->setY(y());
        command->setOffsetX(offsetX());
        command->setOffsetY(offsetY());
    } else {
        command->setVarX(varX());
        command->setVarY(varY());
    }
    return command;
}

int MoveToWT::moveToType() const
{
    return m_typeCom->currentData().toInt();
}

int MoveToWT::x() const
{
    return m_xEdit->text().trimmed().toInt();
}

int MoveToWT::y() const
{
    return m_yEdit->text().trimmed().toInt();
}

int MoveToWT::offsetX() const
{
    return m_xRandEdit->text().trimmed().toInt();
}

int MoveToWT::offsetY() const
{
    return m_yRandEdit->text().trimmed().toInt();
}

QString MoveToWT::varX() const
{
    return m_varXEdit->text().trimmed();
}

QString MoveToWT::varY() const
{
    return m_varYEdit->text().trimmed();
}

bool MoveToWT::showsCoordinates() const
{
    return !m_fixedRows.first()->isHidden();
}

void MoveToWT::showInputsOf(int type)
{
    for (QWidget* row : m_fixedRows)
        row->setVisible(type == hong::PosFixed);
    for (QWidget* row : m_variableRows)
        row->setVisible(type == hong::PosVariables);
}

void MoveToWT::onGetPosBtn()
{
    // In window mode a script's coordinates count from its target window,
    // so the picked point does too once a window has been picked.
    const platform::WindowHandle relativeTo =
        editorWinMode() == WIN_MODE_WINDOW ? editorWinInfo().handle() : platform::WindowHandle(0);
    if (!m_mousePosWT->pick(MouseHook::Hong, relativeTo, m_xEdit, m_yEdit))
        noticePickUnavailable(this);
}
