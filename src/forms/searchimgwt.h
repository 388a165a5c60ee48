#pragma once

#include "forms/imgformwt.h"
#include "forms/variablefields.h"

class QLineEdit;

// Searches the screen once for a picture and stores where it was found and
// how well in three script variables.
class SearchImgWT : public ImgFormWT {
    Q_OBJECT
public:
    explicit SearchImgWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    // Registers the three variable names, then makes the command.
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    // The names as typed, trimmed: X, Y, match rate.
    QStringList variableNames() const { return m_variables.names(); }
    bool isEditing() const { return m_variables.isEditing(); }

    QLineEdit* varXEdit() const { return m_variables.edit(0); }
    QLineEdit* varYEdit() const { return m_variables.edit(1); }
    QLineEdit* varMatchEdit() const { return m_variables.edit(2); }

private:
    VariableFields m_variables;
};
