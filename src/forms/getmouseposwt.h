#pragma once

#include "forms/commandformwt.h"
#include "forms/variablefields.h"

class QLineEdit;

// Stores the cursor position in two script variables.
class GetMousePosWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit GetMousePosWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    // Registers the two variable names, then makes the command.
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    // The names as typed, trimmed: X, Y.
    QStringList variableNames() const { return m_variables.names(); }
    bool isEditing() const { return m_variables.isEditing(); }

    QLineEdit* varXEdit() const { return m_variables.edit(0); }
    QLineEdit* varYEdit() const { return m_variables.edit(1); }

private:
    VariableFields m_variables;
};
