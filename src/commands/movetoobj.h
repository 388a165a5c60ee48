#pragma once

#include "commands/hongobj.h"

// Moves the cursor to fixed coordinates (with a random offset range) or to
// coordinates held by two script variables.
class MoveToObj : public HongObj {
    Q_OBJECT
public:
    explicit MoveToObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    int x() const { return m_x; }
    int y() const { return m_y; }
    int moveToType() const { return m_moveToType; }
    int offsetX() const { return m_offsetX; }
    int offsetY() const { return m_offsetY; }
    QString varX() const { return m_varX; }
    QString varY() const { return m_varY; }

    void setX(int x);
    void setY(int y);
    void setMoveToType(int type);
    void setOffsetX(int offset);
    void setOffsetY(int offset);
    void setVarX(const QString& name);
    void setVarY(const QString& name);

private:
    int m_x = 0;
    int m_y = 0;
    int m_moveToType = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    QString m_varX;
    QString m_varY;
};
