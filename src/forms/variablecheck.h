#pragma once

#include <QString>
#include <QStringList>

// The check of the names a variable form is about to create, in field
// order: a name must be usable as a script variable (variableNameProblem)
// and not yet taken by another command (variableConflict). While a form
// edits an existing command, a field that still holds the name it was
// filled with is not checked again: that name is the command's own.
// Returns the first refusal, or an empty text.
QString newVariablesProblem(const QStringList& names, const QStringList& remembered, bool editing);
