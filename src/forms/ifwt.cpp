#include "forms/ifwt.h"

#include "commands/commandstate.h"
#include "commands/hongcodes.h"
#include "commands/ifcondition.h"
#include "commands/ifobj.h"
#include "context/mycontext.h"
#include "forms/commandformparts.h"
#include "widgets/mycombobox.h"
#include "widgets/mylineedit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

struct Operator {
    const char* text;
    int code;
};

const Operator kOperators[] = {
    {"等于", hong::OperEqual},           {"不等于", hong::OperNotEqual},   {"大于", hong::OperGreater},
    {"大于等于", hong::OperGreaterEqual}, {"小于", hong::OperLess},        {"小于等于", hong::OperLessEqual},
    {"等于True", hong::OperEqualTrue},    {"等于False", hong::OperEqualFalse},
};

void fillVariables(QComboBox* combo)
{
    combo->clear();
    combo->addItem("变量");
    combo->addItems(variableNames());
}

} // namespace

IfWT::IfWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_relationCom(new MyComboBox)
    , m_listWidget(new QWidget)
    , m_listLayout(new QVBoxLayout(m_listWidget))
    , m_addConBtn(formButton("添加条件"))
{
    m_relationCom->addItem("符合以下全部条件", hong::RelationAnd);
    m_relationCom->addItem("符合以下任意条件", hong::RelationOr);
    m_relationCom->setFixedWidth(comboWidth());

    m_listWidget->setObjectName("conListWT");
    m_listWidget->setStyleSheet("#conListWT{background:white;}");
    m_listLayout->setContentsMargins(6, 6, 6, 6);
    m_listLayout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet("QScrollArea{border:1px solid #DDDDDD;border-radius:5px;background:white;}");
    scroll->setWidget(m_listWidget);
    scroll->setFixedSize(MyContext::isSmallScreen() ? QSize(400, 190) : QSize(480, 240));
    connect(m_addConBtn, &QPushButton::clicked, this, &IfWT::onAddConBtn);

    addRow("条件关系：", {m_relationCom});
    addRow("条件列表：", {scroll});
    addRow(QString(), {m_addConBtn});
    endRows();
    reset();
}

QWidget* IfWT::addConditionRow()
{
    auto* row = new QWidget(m_listWidget);
    row->setObjectName("conWT");
    auto* variable = new MyComboBox(row);
    variable->setObjectName("firstComb");
    fillVariables(variable);
    auto* oper = new MyComboBox(row);
    oper->setObjectName("secComb");
    for (const Operator& o : kOperators)
        oper->addItem(o.text, o.code);
    auto* value = new MyLineEdit(row);
    value->setObjectName("thirdEdit");
    value->setPlaceholderText("值");
    auto* deleteBtn = new QPushButton(QIcon(":/icons/icons/delconitem.png"), QString(), row);
    deleteBtn->setObjectName("delConBtn");
    deleteBtn->setToolTip("删除该条件");
    deleteBtn->setCursor(Qt::PointingHandCursor);
    deleteBtn->setFlat(true);
    deleteBtn->setFixedSize(28, 28);
    deleteBtn->setIconSize(QSize(20, 20));
    connect(deleteBtn, &QPushButton::clicked, this, &IfWT::onDelConBtn);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(variable, 3);
    layout->addWidget(oper, 3);
    layout->addWidget(value, 2);
    layout->addWidget(deleteBtn);
    // Before the stretch that keeps the rows at the top.
    m_listLayout->insertWidget(m_listLayout->count() - 1, row);
    return row;
}

QList<QWidget*> IfWT::conditionRows() const
{
    return m_listWidget->findChildren<QWidget*>(QRegularExpression("^conWT$"), Qt::FindDirectChildrenOnly);
}

void IfWT::clearRows()
{
    for (QWidget* row : conditionRows()) {
        m_listLayout->removeWidget(row);
        row->setParent(nullptr);
        row->deleteLater();
    }
}

void IfWT::reset()
{
    m_relationCom->setCurrentIndex(0);
    clearRows();
    addConditionRow();
    m_filling = false;
}

QString IfWT::validate() const
{
    const QList<QWidget*> rows = conditionRows();
    if (rows.isEmpty())
        return "请添加条件表达式";
    for (const QWidget* row : rows) {
        if (row->findChild<QComboBox*>("firstComb")->currentIndex() <= 0)
            return "所有条件都需要选择变量！";
    }
    for (const QWidget* row : rows) {
        if (row->findChild<QLineEdit*>("thirdEdit")->text().trimmed().isEmpty())
            return "所有的比较值都需要输入！";
    }
    return QString();
}

void IfWT::fillFrom(const HongObj* command)
{
    const auto* condition = qobject_cast<const IfObj*>(command);
    if (!condition)
        return;
    m_filling = true;
    clearRows();
    const int relation = m_relationCom->findData(condition->relation());
    if (relation >= 0)
        m_relationCom->setCurrentIndex(relation);
    for (const IfCondition& test : condition->conditions()) {
        QWidget* row = addConditionRow();
        auto* variable = row->findChild<QComboBox*>("firstComb");
        const int index = variable->findText(test.var, Qt::MatchExactly | Qt::MatchCaseSensitive);
        variable->setCurrentIndex(index > 0 ? index : 0);
        auto* oper = row->findChild<QComboBox*>("secComb");
        const int operIndex = oper->findData(test.oper);
        if (operIndex >= 0)
            oper->setCurrentIndex(operIndex);
        row->findChild<QLineEdit*>("thirdEdit")->setText(test.value);
    }
}

HongObj* IfWT::createCommand(int, QObject* parent) const
{
    QList<IfCondition> conditions;
    for (const QWidget* row : conditionRows()) {
        IfCondition test;
        test.var = row->findChild<QComboBox*>("firstComb")->currentText();
        test.oper = row->findChild<QComboBox*>("secComb")->currentData().toInt();
        test.value = row->findChild<QLineEdit*>("thirdEdit")->text();
        conditions << test;
    }
    auto* command = new IfObj(parent);
    command->setConditions(conditions);
    command->setRelation(relation());
    return command;
}

int IfWT::relation() const
{
    return m_relationCom->currentData().toInt();
}

void IfWT::onAddConBtn()
{
    addConditionRow();
}

void IfWT::onDelConBtn()
{
    auto* button = qobject_cast<QWidget*>(sender());
    QWidget* row = button ? button->parentWidget() : nullptr;
    if (!row || row->objectName() != "conWT")
        return;
    m_listLayout->removeWidget(row);
    row->setParent(nullptr);
    row->deleteLater();
}

void IfWT::showEvent(QShowEvent* event)
{
    CommandFormWT::showEvent(event);
    if (m_filling)
        return;
    for (QWidget* row : conditionRows())
        fillVariables(row->findChild<QComboBox*>("firstComb"));
}
