#include "forms/variablefields.h"

#include "commands/commandstate.h"
#include "forms/commandformparts.h"
#include "forms/variablecheck.h"

#include <QLineEdit>

VariableFields::VariableFields(const QStringList& emptyRefusals)
    : m_emptyRefusals(emptyRefusals)
{
    for (int i = 0; i < emptyRefusals.size(); ++i)
        m_edits.push_back(formEdit(comboWidth()));
}

QStringList VariableFields::names() const
{
    QStringList names;
    for (const QLineEdit* edit : m_edits)
        names << edit->text().trimmed();
    return names;
}

void VariableFields::clear()
{
    for (QLineEdit* edit : m_edits)
        edit->clear();
    m_remembered.clear();
    m_editing = false;
}

void VariableFields::fill(const QStringList& names)
{
    for (int i = 0; i < m_edits.size() && i < names.size(); ++i)
        m_edits.at(i)->setText(names.at(i));
    m_remembered = names;
    m_editing = true;
}

QString VariableFields::problem() const
{
    const QStringList typed = names();
    for (int i = 0; i < typed.size(); ++i) {
        if (typed.at(i).isEmpty())
            return m_emptyRefusals.at(i);
    }
    return newVariablesProblem(typed, m_remembered, m_editing);
}

void VariableFields::registerNames() const
{
    for (const QString& name : names())
        registerVariable(name);
}
