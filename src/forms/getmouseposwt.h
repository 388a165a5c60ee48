#pragma once

#include "forms/commandformwt.h"

#include <QStringList>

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
    QStringList variableNames() const;
    bool isEditing() const { return m_editing; }

    QLineEdit* varXEdit() const { return m_varXEdit; }
    QLineEdit* varYEdit() const { return m_varYEdit; }

private:
    QLineEdit* m_varXEdit;
    QLineEdit* m_varYEdit;
    QStringList m_remembered;
    bool m_editing = false;
};
