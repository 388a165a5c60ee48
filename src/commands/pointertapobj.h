#pragma once

#include "commands/hongobj.h"

// Clicks a mouse button once or more at fixed coordinates, at coordinates
// held by two script variables, or at the current cursor position.
class PointerTapObj : public HongObj {
    Q_OBJECT
public:
    explicit PointerTapObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    int x() const { return m_x; }
    int y() const { return m_y; }
    QString varX() const { return m_varX; }
    QString varY() const { return m_varY; }
    int clickTimes() const { return m_clickTimes; }
    int clickType() const { return m_clickType; }
    int button() const { return m_button; }

    void setX(int x);
    void setY(int y);
    void setVarX(const QString& name);
    void setVarY(const QString& name);
    void setClickTimes(int times);
    void setClickType(int type);
    void setButton(int button);

private:
    QString clickLine() const;
    QString positionArguments() const;

    int m_x = 0;
    int m_y = 0;
    QString m_varX;
    QString m_varY;
    int m_clickTimes = 0;
    int m_clickType = 0;
    int m_button = 1;
};
