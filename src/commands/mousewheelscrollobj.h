#pragma once

#include "commands/hongobj.h"

// Turns the mouse wheel up or down by a number of notches.
class MouseWheelScrollObj : public HongObj {
    Q_OBJECT
public:
    explicit MouseWheelScrollObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    int scrollDirection() const { return m_scrollDirection; }
    int scrollStep() const { return m_scrollStep; }

    void setScrollDirection(int direction);
    void setScrollStep(int notches);

private:
    int m_scrollDirection = 0;
    int m_scrollStep = 1;
};
