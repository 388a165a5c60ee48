#pragma once

#include "forms/commandformwt.h"

class CommonMousePosWT;
class MyComboBox;
class QLineEdit;
class QPushButton;

// Moves the cursor: to typed coordinates with a random range around them,
// or to the coordinates held by two script variables. The coordinates can
// be picked with the mouse, relative to the target window in window mode.
class MoveToWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit MoveToWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    int moveToType() const;
    int x() const;
    int y() const;
    int offsetX() const;
    int offsetY() const;
    QString varX() const;
    QString varY() const;

    MyComboBox* typeCom() const { return m_typeCom; }
    QLineEdit* xEdit() const { return m_xEdit; }
    QLineEdit* yEdit() const { return m_yEdit; }
    QLineEdit* xRandEdit() const { return m_xRandEdit; }
    QLineEdit* yRandEdit() const { return m_yRandEdit; }
    QLineEdit* varXEdit() const { return m_varXEdit; }
    QLineEdit* varYEdit() const { return m_varYEdit; }
    QPushButton* getPosBtn() const { return m_getPosBtn; }
    CommonMousePosWT* mousePosWT() const { return m_mousePosWT; }
    // Whether the inputs of fixed coordinates are shown (else the variables').
    bool showsCoordinates() const;

public slots:
    // "获取鼠标位置": picks the coordinates with the mouse.
    void onGetPosBtn();

private:
    void showInputsOf(int type);

    MyComboBox* m_typeCom;
    QLineEdit* m_xEdit;
    QLineEdit* m_yEdit;
    QLineEdit* m_xRandEdit;
    QLineEdit* m_yRandEdit;
    QLineEdit* m_varXEdit;
    QLineEdit* m_varYEdit;
    QPushButton* m_getPosBtn;
    QList<QWidget*> m_fixedRows;
    QList<QWidget*> m_variableRows;
    CommonMousePosWT* m_mousePosWT;
};
