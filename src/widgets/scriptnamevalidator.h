#pragma once

#include <QRegularExpressionValidator>

// A script's name is also its folder's name: one or more CJK ideographs
// (U+4E00..U+9FA5), ASCII letters, digits, "_" or "-", no longer than a
// folder name may be (kScriptNameMaxBytes): typing stops there.
class ScriptNameValidator : public QRegularExpressionValidator {
    Q_OBJECT
public:
    explicit ScriptNameValidator(QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
};
