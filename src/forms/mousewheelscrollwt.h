#pragma once

#include "forms/commandformwt.h"

class MyComboBox;
class QLineEdit;

// Turns the mouse wheel up or down by a number of notches.
class MouseWheelScrollWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit MouseWheelScrollWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    MyComboBox* directionCom() const { return m_directionCom; }
    QLineEdit* stepEdit() const { return m_stepEdit; }

private:
    MyComboBox* m_directionCom;
    QLineEdit* m_stepEdit;
};
