#include "widgets/scriptnamevalidator.h"

#include "context/scriptpaths.h"

ScriptNameValidator::ScriptNameValidator(QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("([\\x{4E00}-\\x{9FA5}A-Za-z0-9_\\-])+$")),
                                  parent)
{
}

QValidator::State ScriptNameValidator::validate(QString& input, int& position) const
{
    if (input.toUtf8().size() > kScriptNameMaxBytes)
        return Invalid;
    return QRegularExpressionValidator::validate(input, position);
}
