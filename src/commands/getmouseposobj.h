#pragma once

#include "commands/hongobj.h"

// Stores the cursor position in two script variables of the user's naming.
class GetMousePosObj : public HongObj {
    Q_OBJECT
public:
    explicit GetMousePosObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;
    void releaseVariables() override;

    QString varX() const { return m_varX; }
    QString varY() const { return m_varY; }

    void setVarX(const QString& name);
    void setVarY(const QString& name);

private:
    QString m_varX;
    QString m_varY;
};
