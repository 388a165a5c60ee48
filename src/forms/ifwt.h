#pragma once

#include "forms/commandformwt.h"

class MyComboBox;
class QPushButton;
class QVBoxLayout;

// The tests of a condition and how they join (all, or any). Each test is a
// row "conWT" of a script variable ("firstComb"), an operator ("secComb")
// and the value compared with ("thirdEdit"); the rows are found by those
// object names. The variable drop-downs offer the names the script's
// commands create; they are refilled whenever the form is shown for a new
// condition, so that variables added since appear.
class IfWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit IfWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    // Sets the conditions, then the relation.
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    int relation() const;
    QList<QWidget*> conditionRows() const;

    MyComboBox* relationCom() const { return m_relationCom; }
    QPushButton* addConBtn() const { return m_addConBtn; }

public slots:
    // "添加条件": appends an empty row.
    void onAddConBtn();
    // A row's delete button: removes that row.
    void onDelConBtn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* addConditionRow();
    void clearRows();

    MyComboBox* m_relationCom;
    QWidget* m_listWidget;
    QVBoxLayout* m_listLayout;
    QPushButton* m_addConBtn;
    bool m_filling = false;
};
