#include "forms/variablecheck.h"

#include "commands/commandstate.h"
#include "forms/variablename.h"

QString newVariablesProblem(const QStringList& names, const QStringList& remembered, bool editing)
{
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names.at(i).trimmed();
        if (editing && i < remembered.size() && name == remembered.at(i))
            continue;
        QString problem = variableNameProblem(name);
        if (problem.isEmpty())
            problem = variableConflict(name);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}
