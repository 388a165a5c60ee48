#include "targeting/scriptnamevalidator.h"

ScriptNameValidator::ScriptNameValidator(QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("([\\x{4E00}-\\x{9FA5}A-Za-z0-9_\\-])+$")),
                                  parent)
{
}
