#pragma once

#include "commands/hongobj.h"
#include "commands/ifcondition.h"

#include <QList>

// A condition over its child commands: the tests joined by "and" or "or".
// Its Lua lines are the condition line, "then" and "end"; the children's
// lines go before the last line.
class IfObj : public HongObj {
    Q_OBJECT
public:
    explicit IfObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    QList<IfCondition> conditions() const { return m_conditions; }
    int relation() const { return m_relation; }

    void setConditions(const QList<IfCondition>& conditions);
    void setRelation(int relation);

private:
    QList<IfCondition> m_conditions;
    int m_relation = 0;
};
