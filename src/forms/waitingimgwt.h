#pragma once

#include "forms/imgformwt.h"
#include "forms/variablefields.h"

class QLineEdit;

// Waits until a picture appears on the screen with at least the given match
// (or the timeout passes) and stores where it was found and how well in
// three script variables.
class WaitingImgWT : public ImgFormWT {
    Q_OBJECT
public:
    explicit WaitingImgWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    // Registers the three variable names, then makes the command.
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    // The names as typed, trimmed: X, Y, match rate.
    QStringList variableNames() const { return m_variables.names(); }
    // 80 when the edit is empty.
    int matchRate() const;
    bool isEditing() const { return m_variables.isEditing(); }

    QLineEdit* timeoutEdit() const { return m_timeoutEdit; }
    QLineEdit* matchEdit() const { return m_matchEdit; }
    QLineEdit* varXEdit() const { return m_variables.edit(0); }
    QLineEdit* varYEdit() const { return m_variables.edit(1); }
    QLineEdit* varMatchEdit() const { return m_variables.edit(2); }

private:
    QLineEdit* m_timeoutEdit;
    QLineEdit* m_matchEdit;
    VariableFields m_variables;
};
