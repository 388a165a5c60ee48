#pragma once

#include "commands/hongobj.h"

// Separates the then-branch of a condition from its else-branch.
class ElseObj : public HongObj {
    Q_OBJECT
public:
    explicit ElseObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;
};
