#pragma once

#include "forms/commandformwt.h"

class MyComboBox;
class QLineEdit;

// Clicks a mouse button once or twice: where the cursor is, at typed
// coordinates, or at the coordinates held by two script variables.
class PointerTapWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit PointerTapWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    int button() const;
    int clickTimes() const;
    int clickType() const;

    MyComboBox* buttonCom() const { return m_buttonCom; }
    MyComboBox* timesCom() const { return m_timesCom; }
    MyComboBox* typeCom() const { return m_typeCom; }
    QLineEdit* xEdit() const { return m_xEdit; }
    QLineEdit* yEdit() const { return m_yEdit; }
    QLineEdit* varXEdit() const { return m_varXEdit; }
    QLineEdit* varYEdit() const { return m_varYEdit; }
    bool showsCoordinates() const;
    bool showsVariables() const;

private:
    void showInputsOf(int type);

    MyComboBox* m_buttonCom;
    MyComboBox* m_timesCom;
    MyComboBox* m_typeCom;
    QLineEdit* m_xEdit;
    QLineEdit* m_yEdit;
    QLineEdit* m_varXEdit;
    QLineEdit* m_varYEdit;
    QList<QWidget*> m_fixedRows;
    QList<QWidget*> m_variableRows;
};
