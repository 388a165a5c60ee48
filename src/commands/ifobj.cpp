#include "commands/ifobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

#include <QVariantList>

namespace {

QString detailSymbol(int oper)
{
    switch (oper) {
    case hong::OperGreater:
        return QStringLiteral(">");
    case hong::OperGreaterEqual:
        return QStringLiteral(">=");
    case hong::OperLess:
        return QStringLiteral("<");
    case hong::OperLessEqual:
        return QStringLiteral("<=");
    case hong::OperNotEqual:
        return QStringLiteral("!=");
    default:
        return QStringLiteral("==");
    }
}

} // namespace

IfObj::IfObj(QObject* parent)
    : HongObj(hong::If, parent)
{
}

// Values are Lua text of the user's choosing: an expression (a text
// comparison needs the user's own quotes). Variable names are only names.
QStringList IfObj::luaLines() const
{
    QString word;
    if (m_relation == hong::RelationAnd)
        word = QStringLiteral("and");
    else if (m_relation == hong::RelationOr)
        word = QStringLiteral("or");

    QString line = QStringLiteral("if");
    for (int i = 0; i < m_conditions.size(); ++i) {
        const IfCondition& c = m_conditions.at(i);
        line += ' ' + luaVariable(c.var) + luaOperator(c.oper) + c.value;
        if (i + 1 < m_conditions.size())
            line += ' ' + word + ' ';
    }
    return {line, QStringLiteral("then"), QStringLiteral("end")};
}

QString IfObj::title() const
{
    return QStringLiteral("条件-如果");
}

QString IfObj::detail() const
{
    QString separator;
    if (m_relation == hong::RelationAnd)
        separator = QStringLiteral("  且  ");
    else if (m_relation == hong::RelationOr)
        separator = QStringLiteral("  或  ");

    QStringList parts;
    for (const IfCondition& c : m_conditions)
        parts.append(QStringLiteral("变量") + c.var + ' ' + detailSymbol(c.oper) + ' ' + c.value);
    return parts.join(separator);
}

void IfObj::setConditions(const QList<IfCondition>& conditions)
{
    m_conditions = conditions;
    QVariantList stored;
    for (const IfCondition& c : conditions) {
        stored.append(QVariantMap {
            {QStringLiteral("oper"), QString::number(c.oper, 10)},
            {QStringLiteral("resultType"), QString::number(c.resultType, 10)},
            {QStringLiteral("var"), c.var},
            {QStringLiteral("value"), c.value},
        });
    }
    setAttribute(QStringLiteral("conditions"), QVariant(stored));
}

void IfObj::setRelation(int relation)
{
    m_relation = relation;
    setAttribute(QStringLiteral("relation"), relation);
}
